#pragma once
// The physics world as scripts see it: gravity, the layer collision matrix and queries.
// One Bullet step of Time::fixedDeltaTime() runs in each fixed step of the frame loop,
// followed by the contact and trigger notifications (docs/physics.md has the rules).
#include <vector>

#include "platform/math/math.h"

namespace vz {

class Collider;
class Rigidbody;

namespace physics {
// Hooks the physics step into the frame loop. Idempotent; the first Rigidbody or Collider
// calls it, so scenes and tests need not.
void Initialize();
// Unhooks and frees the Bullet world. Call after the scene is gone (World::Reset()).
void Shutdown();
// Wall-clock seconds spent inside Bullet's own steps so far: what a profile of a frame
// compares the platform's share with.
double BulletStepSeconds();
}  // namespace physics

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  static Vector3 gravity();
  static void set_gravity(const Vector3& g);  // (0, -9.81, 0) until set

  // Layers a and b stop (or start again) colliding; contacts already made end from the next
  // step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Every pair of layers collides again.
  static void ResetLayerCollisions();

  // The nearest collider along the ray within maxDistance whose layer is in layerMask.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = 1e30f,
                      int layerMask = kAllLayers, bool hitTriggers = true);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = 1e30f,
                      int layerMask = kAllLayers);
  // Colliders overlapping the sphere, in no particular order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              bool hitTriggers = true);
};

}  // namespace vz
