#include "platform/anim/rig.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/core/game_object.h"

namespace vz {

void Rig::OnEnable() { AnimationSystem::Add(*this); }
void Rig::OnDisable() { AnimationSystem::Remove(*this); }

void Rig::Gather() {
  if (gathered_) return;
  gathered_ = true;
  if (!constraints_.empty()) return;
  for (RigConstraint* c : gameObject().GetComponentsInChildren<RigConstraint>(true)) constraints_.emplace_back(c);
}

Rig::DrivenBone& Rig::Track(Transform& t) {
  for (DrivenBone& d : driven_) {
    if (d.transform == &t) return d;
  }
  driven_.push_back(DrivenBone{&t, t.localRotation(), t.localRotation()});
  return driven_.back();
}

// A bone still showing what the rig wrote was not posed again since: start it from its
// input. One that changed was posed anew (by the animator, by game code): that is the input.
void Rig::RestoreInputs() {
  scratch_.clear();
  for (const Ref<RigConstraint>& c : constraints_) {
    if (c) c->CollectDriven(scratch_);
  }
  std::erase_if(driven_, [this](const DrivenBone& d) {
    return std::find(scratch_.begin(), scratch_.end(), d.transform) == scratch_.end();
  });
  for (Transform* t : scratch_) {
    DrivenBone& d = Track(*t);
    if (t->localRotation() == d.output) {
      t->set_localRotation(d.input);
    } else {
      d.input = t->localRotation();
    }
  }
}

void Rig::Evaluate() {
  Gather();
  std::erase_if(constraints_, [](const Ref<RigConstraint>& c) { return !c; });
  RestoreInputs();
  float w = mathf::Clamp01(weight);
  if (w > 0.0f) {
    for (const Ref<RigConstraint>& c : constraints_) {
      if (c->isActiveAndEnabled()) c->Solve(w * mathf::Clamp01(c->weight));
    }
  }
  for (DrivenBone& d : driven_) d.output = d.transform->localRotation();
}

}  // namespace vz
