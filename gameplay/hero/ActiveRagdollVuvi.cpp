/*
 * Pairs the hero's transforms by index with the local pose they have at the start step, which
 * SetInitTransform later writes back through hero_pose.
 */
#include "gameplay/hero/ActiveRagdollVuvi.h"

#include "gameplay/hero/HeroPose.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

void ActiveRagdollVuvi::Start() {
  _childrenColliders.clear();
  for (vz::Collider* c : gameObject().GetComponentsInChildren<vz::Collider>()) _childrenColliders.emplace_back(c);
  // Gather comes first, because Record sizes both pose lists from this one.
  childrenTransforms = hero_pose::Gather(transform());
  hero_pose::Record(childrenTransforms, firstPositions, firstRotations);
}

void ActiveRagdollVuvi::SetInitTransform() { hero_pose::Restore(childrenTransforms, firstPositions, firstRotations); }
