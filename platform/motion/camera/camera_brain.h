#pragma once
// The brain on the main camera: each frame (after the late steps) it films the live
// virtual camera, blends from the previous one when the live camera changes (an eased
// blend of a set duration), adds the shake of an ImpulseListener on its object, and
// writes the result to the target transform (its own by default) and to the optional
// field-of-view setter. The renderer's camera just follows that transform.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/motion/camera/camera_pose.h"
#include "platform/motion/camera/virtual_camera.h"
#include "platform/motion/tween/ease.h"

namespace vz {

class CameraBrain : public Component {
 public:
  float defaultBlendDuration = 2.0f;  // seconds; 0 cuts
  Ease blendEase = Ease::InOutQuad;
  bool ignoreTimeScale = false;
  Ref<Transform> target;  // the driven transform; empty: this object's
  std::function<void(float)> fieldOfViewSetter;

  VirtualCamera* liveCamera() const { return live_.get(); }
  bool IsLive(const VirtualCamera& camera) const { return live_.get() == &camera; }
  bool IsBlending() const { return blending_; }
  float blendProgress() const;  // 0..1 of the running blend, 1 when none
  // The filmed pose before and after the shake.
  const CameraPose& pose() const { return pose_; }
  const CameraPose& finalPose() const { return final_; }

  void OnEnable() override;
  void OnDisable() override;

  // One frame; the CameraBrain hook runs it for every enabled brain.
  void Step();
  static void StepAll();

 private:
  void SwitchTo(VirtualCamera* next);
  CameraPose Film(VirtualCamera& camera, float dt) const;
  CameraPose Blend(float dt);
  void Output();

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // outgoing camera of the blend, while it is still enabled
  CameraPose fromPose_;      // its last pose (or the mid-blend pose a new switch froze)
  bool blending_ = false;
  bool blendJustStarted_ = false;
  float blendElapsed_ = 0;
  bool filmed_ = false;
  CameraPose pose_, final_;
};

}  // namespace vz
