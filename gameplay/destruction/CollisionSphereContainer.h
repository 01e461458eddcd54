#pragma once
// The pool of explosion spheres: handed out in cyclic order, the first explosion of a
// scene taking sphere 1. It also closes the level for the spheres when it is lost, so
// bricks knocked off after a loss raise no success.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

class CollisionSphereContainer : public vz::Component {
 public:
  std::vector<vz::Ref<vz::GameObject>> collisionSpheres;  // scene: at least one
  int _collisionSphereCount = 0;
  int _index = 0;  // the sphere handed out last

  void Start() override;
  void OnDisable() override;

  // The next sphere, activated; null (logged) for an empty pool.
  vz::GameObject* SendCollisionSphere();

  // Hub handler of GameFail.
  void OnGameFail();
};
