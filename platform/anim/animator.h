#pragma once
// Plays an AnimatorController on the bones below its object: float, bool and trigger
// parameters drive transitions between states; a trigger stays set until a transition
// that names it fires, which consumes it. Evaluated once per frame after the per-frame
// steps (FramePhase::Animation), before the rigs; a disabled animator leaves the bones
// where they are. Every bone a clip of the controller names is written each frame (the
// bind pose where the playing states do not key it).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace vz {

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;
  bool unscaledTime = false;

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name);  // a trigger reads as set or not
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Jumps to a state, without a cross-fade.
  void Play(const std::string& state, float normalizedTime = 0.0f);
  std::string currentStateName() const;
  bool IsInState(const std::string& state) const { return currentStateName() == state; }
  bool IsInTransition() const { return fading_; }
  float normalizedTime() const;

  // Looks the bones up again (after the hierarchy below changed).
  void Rebind() { bonesBound_ = false; }

  void OnEnable() override;
  void OnDisable() override;
  // One step of `dt` seconds (the animation hook passes the frame time).
  void Evaluate(float dt);

 private:
  struct Bone {
    Ref<Transform> transform;
    Quaternion bindPose;
  };
  struct Condition {
    int parameter;
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    float duration;
    bool canTransitionToSelf;
  };
  struct Playing {
    int state = -1;
    float time = 0.0f;
  };
  struct ClipBones {
    const AnimationClip* clip;
    std::vector<int> bones;  // per curve
  };

  bool Bind();
  void Rebuild();
  void ResolveTransitions();
  bool ResolveCondition(const AnimatorCondition& in, Condition& out);
  void CollectBoneNames();
  void BindBones();
  int Parameter(const std::string& name, AnimatorParameterType type, bool write);
  void Report(const std::string& problem);

  void Advance(float dt);
  bool Holds(const Transition& t) const;
  void TakeTransition();
  float StateLength(const Playing& p) const;
  void SampleClip(const AnimationClip& clip, float time, std::vector<Quaternion>& out) const;
  void SampleState(const Playing& p, std::vector<Quaternion>& out, std::vector<Quaternion>& scratch) const;
  void WritePose();

  std::shared_ptr<const AnimatorController> bound_;
  std::vector<float> values_;  // per parameter; bools and triggers as 0 or 1
  std::vector<Transition> transitions_;
  std::vector<std::string> boneNames_;
  std::vector<ClipBones> clipBones_;
  std::vector<Bone> bones_;
  bool bonesBound_ = false;
  Playing current_, previous_;
  bool fading_ = false;
  float fadeElapsed_ = 0.0f, fadeDuration_ = 0.0f;
  std::vector<Quaternion> pose_, fromPose_, scratch_;
  std::vector<std::string> reported_;
};

}  // namespace vz
