#pragma once
// A virtual camera: a pose the camera brain can film. It may follow a target (keeping
// a world-space offset, confined to a box) and look at another, both with damping;
// without them its own transform is the pose. Of the enabled virtual cameras the one with the highest
// priority is live (a tie goes to the one enabled or re-prioritised last).
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/motion/camera/camera_pose.h"

namespace vz {

class VirtualCamera : public Component {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::max();

  int priority() const { return priority_; }
  void set_priority(int priority);

  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 followOffset{0, 0, -10};
  Vector3 followDamping{1, 1, 1};  // seconds per axis; 0 is rigid
  // The confiner: the position the camera goes to stays inside these bounds on each axis
  // (unbounded by default).
  Vector3 followMin{-kUnbounded, -kUnbounded, -kUnbounded};
  Vector3 followMax{kUnbounded, kUnbounded, kUnbounded};
  Vector3 lookAtOffset{0, 0, 0};
  float lookAtDamping = 0.5f;  // seconds
  float fieldOfView = 60.0f;

  // The pose of the last update (what the brain blends and films).
  const CameraPose& state() const { return state_; }

  void OnEnable() override;
  void OnDisable() override;

  // Driven by the brain while this camera is live or blending. `snap` skips damping
  // (the camera was not filmed in the frame before).
  void UpdateState(float dt, bool snap);
  int lastUpdateFrame() const { return lastUpdateFrame_; }
  unsigned long long activation() const { return activation_; }

  // Enabled virtual cameras, and the one the brains go to.
  static std::vector<VirtualCamera*> Enabled();
  static VirtualCamera* HighestPriority();

 private:
  void Stamp();
  Vector3 FollowPosition(const Vector3& from, float dt, bool snap) const;
  Quaternion LookRotation(const Vector3& from, const Quaternion& current, float dt, bool snap) const;

  int priority_ = 10;
  CameraPose state_;
  int lastUpdateFrame_ = -2;
  unsigned long long activation_ = 0;
};

}  // namespace vz
