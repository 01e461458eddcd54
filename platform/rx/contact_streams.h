#pragma once
// Streams of the physics notifications of a component's object, one value per
// notification, in the order the physics world delivers them (after each physics step).
// Each stream ends when `owner` is destroyed. A Collision is valid only during the call.
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/rx/observable.h"

namespace vz::rx {

Observable<const Collision> CollisionEnters(Component& owner);
Observable<const Collision> CollisionStays(Component& owner);
Observable<const Collision> CollisionExits(Component& owner);
Observable<Collider> TriggerEnters(Component& owner);
Observable<Collider> TriggerExits(Component& owner);

}  // namespace vz::rx
