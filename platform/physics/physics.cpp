/*
 * Connects the physics world to the frame loop and to layer changes, and forwards the
 * script-facing settings. Initialize installs a hook that steps whatever world exists at that
 * moment, and Shutdown takes the connections away before destroying it. Layer rules live in
 * LayerMatrix, apart from the world.
 */
#include "platform/physics/physics.h"

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/reset.h"
#include "platform/physics/internal/layer_matrix.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/time/time.h"

namespace vz {

using physics::detail::LayerMatrix;
using physics::detail::PhysicsWorld;

namespace physics {
namespace {
bool& Hooked() {
  static bool hooked = false;
  return hooked;
}

// The Bullet world stays, with its hook where it is in the phase; what a run changed of
// its settings does not.
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "physics", [] {
  LayerMatrix::Reset();
  // Uses Existing() so that a reset leaves things alone when there is no world.
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->set_gravity(PhysicsWorld::defaultGravity());
});

}  // namespace

void Initialize() {
  if (Hooked()) return;
  Hooked() = true;
  FrameLoop::AddHook(FramePhase::PhysicsStep, "physics", [] {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Step(Time::fixedDeltaTime());
  });
  // Removing before adding leaves a single subscription even if one was already there.
  GameObject::AnyLayerChanged().Remove(&PhysicsWorld::OnLayerChanged);
  GameObject::AnyLayerChanged().Add(&PhysicsWorld::OnLayerChanged);
}

void Shutdown() {
  FrameLoop::RemoveHook(FramePhase::PhysicsStep, "physics");
  GameObject::AnyLayerChanged().Remove(&PhysicsWorld::OnLayerChanged);
  PhysicsWorld::Destroy();
  // Cleared so that a later Initialize hooks everything up again.
  Hooked() = false;
}

double BulletStepSeconds() { return PhysicsWorld::bulletStepSeconds(); }

}  // namespace physics

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::set_gravity(const Vector3& g) { PhysicsWorld::Get().set_gravity(g); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { LayerMatrix::Set(a, b, !ignore); }
// The matrix stores which layers collide, the reverse of what scripts ask, hence the negation here
// and in the setter.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !LayerMatrix::Collides(a, b); }
void Physics::ResetLayerCollisions() { LayerMatrix::Reset(); }

}  // namespace vz
