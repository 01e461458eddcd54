/*
 * Samples keyed bone rotations and maps a state's played time onto a clip's own time. Keys stay
 * sorted from insertion on, which is what lets sampling find its neighbours by binary search.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace vz {

Quaternion BoneCurve::Sample(float time) const {
  if (keys.empty()) return quat::Identity();
  if (time <= keys.front().time) return keys.front().rotation;
  if (time >= keys.back().time) return keys.back().rotation;
  // The returns above leave a finite time strictly between the first and last key, so `next` has a
  // key before it. Keys at 1 s and 3 s sampled at 1.5 s slerp by 0.25.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const RotationKey& k) { return t < k.time; });
  const RotationKey& b = *next;
  const RotationKey& a = *(next - 1);
  float span = b.time - a.time;
  return quat::Slerp(a.rotation, b.rotation, span > 0 ? (time - a.time) / span : 1.0f);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  if (!std::isfinite(length_) || length_ < 0.0f) {
    LogError("AnimationClip '" + name_ + "': length " + std::to_string(length) + " is not a time; using 0");
    length_ = 0.0f;
  }
}

AnimationClip& AnimationClip::Key(const std::string& bone, float time, const Quaternion& localRotation) {
  auto curve = std::find_if(curves_.begin(), curves_.end(), [&](const BoneCurve& c) { return c.bone == bone; });
  if (curve == curves_.end()) {
    curves_.push_back(BoneCurve{bone, {}});
    curve = curves_.end() - 1;
  }
  // A key at an already keyed time goes after the existing one.
  auto at = std::upper_bound(curve->keys.begin(), curve->keys.end(), time,
                             [](float t, const RotationKey& k) { return t < k.time; });
  curve->keys.insert(at, RotationKey{time, glm::normalize(localRotation)});
  return *this;
}

AnimationClip& AnimationClip::Key(const std::string& bone, float time, const Vector3& localEulerDegrees) {
  return Key(bone, time, quat::Euler(localEulerDegrees));
}

float AnimationClip::LocalTime(float time) const {
  if (length_ <= 0.0f) return 0.0f;
  if (!loop_) return std::clamp(time, 0.0f, length_);
  // fmod keeps the sign of `time`: with length 2, -0.5 stays -0.5 and becomes 1.5, while 2.0 wraps
  // to 0.
  float t = std::fmod(time, length_);
  return t < 0.0f ? t + length_ : t;
}

}  // namespace vz
