/*
 * Hands out explosion spheres from a ring of pooled objects and tells them whether the level is
 * still open. Start has to run before the first hit, because it counts the pool.
 */
#include "gameplay/destruction/CollisionSphereContainer.h"

#include <string>

#include "gameplay/core/ZervEvents.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void CollisionSphereContainer::Start() {
  _collisionSphereCount = static_cast<int>(collisionSpheres.size());
  for (const vz::Ref<vz::GameObject>& sphere : collisionSpheres) {
    if (sphere) sphere->SetActive(false);
  }
  // The flag is static and outlives a scene load, so each new scene has to open the level again.
  CollisionSphere::_levelFinished = false;
  ZervEvents::GameFail.Add(this, &CollisionSphereContainer::OnGameFail);
}

void CollisionSphereContainer::OnDisable() { ZervEvents::GameFail.Remove(this, &CollisionSphereContainer::OnGameFail); }

vz::GameObject* CollisionSphereContainer::SendCollisionSphere() {
  if (_collisionSphereCount <= 0) {
    vz::LogError("CollisionSphereContainer: no collision spheres; the hit explodes nothing");
    return nullptr;
  }
  // Stepping first makes a pool of three give 1, 2, 0, 1. A sphere still in use can come round
  // again, and OnCreate then restarts it.
  _index = (_index + 1) % _collisionSphereCount;
  vz::GameObject* sphere = collisionSpheres[static_cast<std::size_t>(_index)].get();
  if (!sphere) {
    vz::LogError("CollisionSphereContainer: collision sphere " + std::to_string(_index) + " is missing");
    return nullptr;
  }
  sphere->SetActive(true);
  return sphere;
}

// The builder zeroes the brick counts on a loss, which would meet the success rule at the
// next counted brick.
void CollisionSphereContainer::OnGameFail() { CollisionSphere::_levelFinished = true; }
