#pragma once
// The ground both physics benchmarks drop bricks on, and the object their bricks hang under.
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace physics_bench {

inline vz::GameObject& FloorAndPool() {
  vz::GameObject& floor = vz::CreateGameObject("Floor");
  floor.transform().set_position(vz::Vector3(0, -0.5f, 0));
  floor.AddComponent<vz::BoxCollider>().set_size(vz::Vector3(200, 1, 200));
  return vz::CreateGameObject("Pool");
}

}  // namespace physics_bench
