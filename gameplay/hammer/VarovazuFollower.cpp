/*
 * Copies varovazuTr's position onto its own object, which stays put while that reference is empty.
 */
#include "gameplay/hammer/VarovazuFollower.h"

#include "platform/core/transform.h"

void VarovazuFollower::FixedUpdate() {
  if (varovazuTr) transform().set_position(varovazuTr->position());
}

void VarovazuFollower::UpdatePos(const vz::Vector3& varovazuPos) { transform().set_position(varovazuPos); }
