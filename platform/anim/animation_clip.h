#pragma once
// A pose over time, made in code: keyed local rotations of bones found by name.
//
//   auto wave = std::make_shared<AnimationClip>("wave", 1.0f);
//   wave->Key("arm", 0.0f, Vector3(0, 0, 0)).Key("arm", 0.5f, Vector3(0, 0, 90));
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace vz {

struct RotationKey {
  float time;
  Quaternion rotation;
};

struct BoneCurve {
  std::string bone;               // a descendant's name, or a path "a/b" below the animator
  std::vector<RotationKey> keys;  // in time order
  Quaternion Sample(float time) const;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = true);

  // Adds a key, kept in time order among the bone's keys.
  AnimationClip& Key(const std::string& bone, float time, const Quaternion& localRotation);
  AnimationClip& Key(const std::string& bone, float time, const Vector3& localEulerDegrees);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<BoneCurve>& curves() const { return curves_; }
  // Time within the clip for a state that has played `time` seconds.
  float LocalTime(float time) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<BoneCurve> curves_;
};

}  // namespace vz
