/*
 * Runs a state machine over a controller's states and writes the resulting local rotations to the
 * bones. A controller's names are resolved once into indexes for parameters, transitions and
 * bones, and again when a different controller is assigned; parameter calls and Play trigger this
 * too, so they work before the first evaluation. Each evaluation then binds the bones, advances
 * the clocks, may start one transition and writes the pose. While a cross-fade runs, two states
 * are sampled into separate buffers and mixed.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/anim/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace vz {
namespace {

// A name with a slash is looked up as a path from the root. A plain name is searched depth first,
// so a match deep under the first child wins over a later sibling of that child; the root itself
// is tried last.
Transform* FindBone(Transform& root, const std::string& name) {
  if (name.find('/') != std::string::npos) return root.Find(name);
  std::function<Transform*(Transform&)> search = [&](Transform& t) -> Transform* {
    for (Transform* child : t.children()) {
      if (child->gameObject().name() == name) return child;
      if (Transform* found = search(*child)) return found;
    }
    return nullptr;
  };
  if (Transform* found = search(root)) return found;
  return root.gameObject().name() == name ? &root : nullptr;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

void Animator::OnEnable() { AnimationSystem::Add(*this); }
void Animator::OnDisable() { AnimationSystem::Remove(*this); }

// --- binding ------------------------------------------------------------------------

void Animator::Report(const std::string& problem) {
  // Problems can recur every frame, so each distinct text is logged once per animator, and a
  // rebuild does not clear the list.
  if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
  reported_.push_back(problem);
  LogError("Animator '" + gameObject().name() + "': " + problem);
}

bool Animator::Bind() {
  if (!controller) return false;
  // This compares pointers: states, transitions or parameters added to the bound controller in
  // place are not resolved again.
  if (controller != bound_) Rebuild();
  return true;
}

void Animator::Rebuild() {
  // Set first, because the resolving steps below read the controller through `bound_`. Parameter
  // values go back to their defaults, so values set under the former controller are lost.
  bound_ = controller;
  values_.clear();
  for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
  ResolveTransitions();
  CollectBoneNames();
  bonesBound_ = false;
  int first = bound_->defaultState.empty() ? 0 : bound_->FindState(bound_->defaultState);
  if (first < 0) Report("no default state \"" + bound_->defaultState + "\"");
  // An unknown default state falls back to the first one. With no states at all the index is -1,
  // at which Evaluate stops before it touches any state.
  current_ = Playing{bound_->states.empty() ? -1 : std::max(first, 0), 0.0f};
  fading_ = false;
}

bool Animator::ResolveCondition(const AnimatorCondition& in, Condition& out) {
  int p = bound_->FindParameter(in.parameter);
  if (p < 0) {
    Report("a transition names no parameter \"" + in.parameter + "\"");
    return false;
  }
  bool isFloat = bound_->parameters[static_cast<std::size_t>(p)].type == AnimatorParameterType::Float;
  bool compares = in.mode == ConditionMode::Greater || in.mode == ConditionMode::Less;
  // Floats take only Greater and Less, bools and triggers only If and IfNot. A mismatch drops the
  // whole transition, not just this condition.
  if (isFloat != compares) {
    Report("condition on \"" + in.parameter + "\" does not fit its type");
    return false;
  }
  out = Condition{p, in.mode, in.threshold};
  return true;
}

void Animator::ResolveTransitions() {
  transitions_.clear();
  for (const AnimatorTransition& t : bound_->transitions) {
    int from = t.from.empty() ? -1 : bound_->FindState(t.from);
    int to = bound_->FindState(t.to);
    // FindState gives -1 for an absent name, the same value that stands for "any state" in `from`,
    // so a misspelt source must be told apart from an empty one here.
    if ((from < 0 && !t.from.empty()) || to < 0) {
      Report("transition \"" + t.from + "\" -> \"" + t.to + "\" names no such state");
      continue;
    }
    // Without this test such a transition would have nothing to wait for and would fire as soon as
    // its source state played.
    if (t.conditions.empty() && !t.hasExitTime) {
      Report("transition \"" + t.from + "\" -> \"" + t.to + "\" has neither conditions nor exit time");
      continue;
    }
    Transition r{from, to, {}, t.hasExitTime, t.exitTime, std::max(0.0f, t.duration), t.canTransitionToSelf};
    bool ok = true;
    for (const AnimatorCondition& c : t.conditions) {
      Condition rc{};
      // The first failing condition short-circuits the rest, so one problem is reported per
      // transition; the partly filled `r` is then discarded.
      ok = ok && ResolveCondition(c, rc);
      r.conditions.push_back(rc);
    }
    if (ok) transitions_.push_back(std::move(r));
  }
  // Transitions from any state are tried first, as engines do.
  std::stable_partition(transitions_.begin(), transitions_.end(), [](const Transition& t) { return t.from < 0; });
}

// Gives each distinct bone name one slot shared by all clips. If one clip keys arm and leg and the
// next keys leg and head, their slots are {0, 1} and {1, 2}, so both write the leg to the same
// pose entry.
void Animator::CollectBoneNames() {
  boneNames_.clear();
  clipBones_.clear();
  auto add = [this](const std::shared_ptr<const AnimationClip>& clip) {
    if (!clip) return;
    for (const ClipBones& known : clipBones_) {
      if (known.clip == clip.get()) return;
    }
    ClipBones entry{clip.get(), {}};
    for (const BoneCurve& curve : clip->curves()) {
      auto it = std::find(boneNames_.begin(), boneNames_.end(), curve.bone);
      if (it == boneNames_.end()) it = boneNames_.insert(boneNames_.end(), curve.bone);
      entry.bones.push_back(static_cast<int>(it - boneNames_.begin()));
    }
    clipBones_.push_back(std::move(entry));
  };
  for (const AnimatorState& s : bound_->states) {
    add(s.clip);
    for (const BlendMotion& m : s.blend) add(m.clip);
  }
}

void Animator::BindBones() {
  if (bonesBound_) return;
  bonesBound_ = true;
  bones_.clear();
  for (const std::string& name : boneNames_) {
    Transform* t = FindBone(transform(), name);
    if (!t) Report("no bone \"" + name + "\" below it");
    // The bind pose is whatever rotation the bone has at this moment, so a Rebind during play
    // captures the pose then showing. A missing bone still takes a slot, since the indexes in
    // `clipBones_` count every name.
    bones_.push_back(Bone{t, t ? t->localRotation() : quat::Identity()});
  }
  pose_.resize(bones_.size());
  fromPose_.resize(bones_.size());
  scratch_.resize(bones_.size());
}

// --- parameters ---------------------------------------------------------------------

int Animator::Parameter(const std::string& name, AnimatorParameterType type, bool write) {
  if (!Bind()) {
    Report("no controller; parameter \"" + name + "\" ignored");
    return -1;
  }
  int p = bound_->FindParameter(name);
  if (p < 0) {
    Report("no parameter \"" + name + "\"");
    return -1;
  }
  AnimatorParameterType actual = bound_->parameters[static_cast<std::size_t>(p)].type;
  // A trigger may be read through GetBool, but SetBool on it is refused.
  bool boolRead = !write && type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
  if (actual != type && !boolRead) {
    Report(std::string("parameter \"") + name + "\" is a " + TypeName(actual) + ", not a " + TypeName(type));
    return -1;
  }
  return p;
}

void Animator::SetFloat(const std::string& name, float value) {
  int p = Parameter(name, AnimatorParameterType::Float, true);
  if (p < 0) return;
  // A blend tree has no motion for a value that is not a number.
  if (!std::isfinite(value)) {
    Report("parameter \"" + name + "\" was given a value that is not a finite number; it keeps its last value");
    return;
  }
  values_[static_cast<std::size_t>(p)] = value;
}

float Animator::GetFloat(const std::string& name) {
  int p = Parameter(name, AnimatorParameterType::Float, false);
  return p >= 0 ? values_[static_cast<std::size_t>(p)] : 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
  int p = Parameter(name, AnimatorParameterType::Bool, true);
  if (p >= 0) values_[static_cast<std::size_t>(p)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) {
  int p = Parameter(name, AnimatorParameterType::Bool, false);
  return p >= 0 && values_[static_cast<std::size_t>(p)] != 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
  int p = Parameter(name, AnimatorParameterType::Trigger, true);
  if (p >= 0) values_[static_cast<std::size_t>(p)] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
  int p = Parameter(name, AnimatorParameterType::Trigger, true);
  if (p >= 0) values_[static_cast<std::size_t>(p)] = 0.0f;
}

// --- states -------------------------------------------------------------------------

void Animator::Play(const std::string& state, float normalized) {
  if (!Bind()) return;
  int s = bound_->FindState(state);
  if (s < 0) {
    Report("no state \"" + state + "\" to play");
    return;
  }
  current_ = Playing{s, 0.0f};
  // StateLength needs the state chosen in the line above. Starting a 2 s state at 0.5 sets its
  // time to 1 s.
  current_.time = normalized * StateLength(current_);
  fading_ = false;
}

std::string Animator::currentStateName() const {
  if (!bound_ || current_.state < 0) return {};
  return bound_->states[static_cast<std::size_t>(current_.state)].name;
}

float Animator::normalizedTime() const {
  float length = StateLength(current_);
  // Not wrapped for loops: a 2 s state played for 5 s gives 2.5, so an exit time of 1 keeps
  // holding after the first cycle. A state of zero length counts as finished.
  return length > 0.0f ? current_.time / length : 1.0f;
}

void Animator::Advance(float dt) {
  auto speedOf = [this](const Playing& p) { return bound_->states[static_cast<std::size_t>(p.state)].speed; };
  current_.time += dt * speedOf(current_);
  if (!fading_) return;
  // The state being left keeps playing during the fade. Fade time follows the `dt` passed in,
  // which Evaluate has scaled by the animator's speed, but not the speed of either state.
  previous_.time += dt * speedOf(previous_);
  fadeElapsed_ += dt;
  if (fadeElapsed_ >= fadeDuration_) fading_ = false;
}

bool Animator::Holds(const Transition& t) const {
  if (t.from >= 0 && t.from != current_.state) return false;
  if (t.from < 0 && t.to == current_.state && !t.canTransitionToSelf) return false;
  // A hair of tolerance: a second summed from float frame times may fall just short.
  if (t.hasExitTime && normalizedTime() < t.exitTime - 1e-5f) return false;
  for (const Condition& c : t.conditions) {
    float v = values_[static_cast<std::size_t>(c.parameter)];
    bool holds = (c.mode == ConditionMode::If && v != 0.0f) || (c.mode == ConditionMode::IfNot && v == 0.0f) ||
                 (c.mode == ConditionMode::Greater && v > c.threshold) ||
                 (c.mode == ConditionMode::Less && v < c.threshold);
    if (!holds) return false;
  }
  return true;
}

void Animator::TakeTransition() {
  // The first transition that holds wins, in the order ResolveTransitions left them. Only its own
  // triggers are cleared; others stay set for a later step.
  for (const Transition& t : transitions_) {
    if (!Holds(t)) continue;
    for (const Condition& c : t.conditions) {
      if (bound_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
      }
    }
    previous_ = current_;
    current_ = Playing{t.to, 0.0f};
    // A zero duration switches at once, and `previous_` is then never sampled.
    fading_ = t.duration > 0.0f;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = t.duration;
    return;
  }
}

// --- pose ---------------------------------------------------------------------------

float Animator::StateLength(const Playing& p) const {
  if (!bound_ || p.state < 0) return 0.0f;
  const AnimatorState& s = bound_->states[static_cast<std::size_t>(p.state)];
  if (s.clip) return s.clip->length();
  float longest = 0.0f;
  for (const BlendMotion& m : s.blend) {
    if (m.clip) longest = std::max(longest, m.clip->length());
  }
  // A blend lasts as long as its longest clip; SampleState stretches the shorter ones to match.
  return longest;
}

void Animator::SampleClip(const AnimationClip& clip, float time, std::vector<Quaternion>& out) const {
  for (const ClipBones& cb : clipBones_) {
    if (cb.clip != &clip) continue;
    float local = clip.LocalTime(time);
    for (std::size_t i = 0; i < cb.bones.size(); ++i) {
      // Slots and curves pair up by index. Bones this clip does not key keep what the caller put
      // in `out`, which is why SampleState fills it with the bind pose first.
      out[static_cast<std::size_t>(cb.bones[i])] = clip.curves()[i].Sample(local);
    }
    return;
  }
}

void Animator::SampleState(const Playing& p, std::vector<Quaternion>& out, std::vector<Quaternion>& scratch) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) out[i] = bones_[i].bindPose;
  const AnimatorState& s = bound_->states[static_cast<std::size_t>(p.state)];
  if (s.clip) {
    SampleClip(*s.clip, p.time, out);
    return;
  }
  if (s.blend.empty()) return;
  // The two motions around the parameter's value, mixed at the same normalized time.
  int param = bound_->FindParameter(s.blendParameter);
  float v = param >= 0 ? values_[static_cast<std::size_t>(param)] : 0.0f;
  const BlendMotion* lo = nullptr;  // the nearest threshold at or below v
  const BlendMotion* hi = nullptr;  // the nearest at or above
  for (const BlendMotion& m : s.blend) {
    // With thresholds 0, 1 and 3, a value of 1.5 picks 1 and 3 with weight 0.25. A value of
    // exactly 1 picks the same motion for both, and only that clip is sampled.
    if (m.threshold <= v && (!lo || m.threshold > lo->threshold)) lo = &m;
    if (m.threshold >= v && (!hi || m.threshold < hi->threshold)) hi = &m;
  }
  if (!lo) lo = hi;  // v below every threshold
  if (!hi) hi = lo;  // or above every one
  if (!lo) return;   // v compares with no threshold: not a number
  float span = hi->threshold - lo->threshold;
  float w = span > 0.0f ? mathf::Clamp01((v - lo->threshold) / span) : 0.0f;
  float length = StateLength(p);
  float normalized = length > 0.0f ? p.time / length : 0.0f;
  auto sampleAt = [&](const BlendMotion& m, std::vector<Quaternion>& into) {
    // Clips of 1 s and 2 s at state time 1 s are sampled at 0.5 s and 1 s, both halfway through,
    // so their phases line up. A motion without a clip contributes the bind pose.
    if (m.clip) SampleClip(*m.clip, normalized * m.clip->length(), into);
  };
  sampleAt(*lo, out);
  if (lo == hi || w <= 0.0f) return;
  for (std::size_t i = 0; i < bones_.size(); ++i) scratch[i] = bones_[i].bindPose;
  sampleAt(*hi, scratch);
  for (std::size_t i = 0; i < bones_.size(); ++i) out[i] = quat::Slerp(out[i], scratch[i], w);
}

void Animator::WritePose() {
  if (current_.state < 0) return;
  SampleState(current_, pose_, scratch_);
  if (fading_) {
    SampleState(previous_, fromPose_, scratch_);
    // A transition starts after the clocks have advanced, so its first frame has weight 0 and
    // still shows the old state. At 0.05 s of a 0.1 s fade the mix is half and half.
    float w = fadeDuration_ > 0.0f ? mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
    for (std::size_t i = 0; i < bones_.size(); ++i) pose_[i] = quat::Slerp(fromPose_[i], pose_[i], w);
  }
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // The reference is null where no bone was found for the name.
    if (bones_[i].transform) bones_[i].transform->set_localRotation(pose_[i]);
  }
}

void Animator::Evaluate(float dt) {
  if (!Bind()) return;
  BindBones();
  if (current_.state < 0) return;
  Advance(dt * speed);
  // A running fade is not interrupted; triggers set meanwhile wait. Since Advance comes first, a
  // fade that ends in this step allows a new transition in the same step, tested against the
  // updated time.
  if (!fading_) TakeTransition();
  WritePose();
}

}  // namespace vz
