/*
 * Keeps the list of enabled virtual cameras, picks the one to film and moves a camera towards its
 * targets. Enabling or re-prioritising takes a stamp from one shared counter, which settles ties
 * in priority. UpdateState works out position, then rotation, and stores both with the field of
 * view as the pose that state() returns.
 */
#include "platform/motion/camera/virtual_camera.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/motion/camera/damping.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct Registry {
  std::vector<Ref<VirtualCamera>> cameras;
  unsigned long long nextStamp = 1;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

void VirtualCamera::Stamp() { activation_ = R().nextStamp++; }

// Stamps even when the value is unchanged, so setting the same priority again wins ties.
void VirtualCamera::set_priority(int priority) {
  priority_ = priority;
  Stamp();
}

void VirtualCamera::OnEnable() {
  Stamp();
  R().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(R().cameras, [this](const Ref<VirtualCamera>& c) { return !c || c.get() == this; });
}

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
  std::vector<VirtualCamera*> out;
  for (const Ref<VirtualCamera>& c : R().cameras) {
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  }
  return out;
}

VirtualCamera* VirtualCamera::HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : Enabled()) {
    // With two cameras at priority 10 stamped 3 and 5, the one stamped 5 wins.
    if (!best || c->priority_ > best->priority_ ||
        (c->priority_ == best->priority_ && c->activation_ > best->activation_)) {
      best = c;
    }
  }
  return best;
}

Vector3 VirtualCamera::FollowPosition(const Vector3& from, float dt, bool snap) const {
  if (!follow) return from;
  // The box limits the goal, not the damped result, so a camera starting outside glides in.
  const Vector3 desired = glm::clamp(follow->position() + followOffset, followMin, followMax);
  return snap ? desired : from + Damp(desired - from, followDamping, dt);
}

Quaternion VirtualCamera::LookRotation(const Vector3& from, const Quaternion& current, float dt, bool snap) const {
  if (!lookAt) return current;
  Vector3 to = lookAt->position() + lookAtOffset - from;
  // A target almost at the camera gives no usable direction, so the rotation is kept.
  if (vec3::SqrMagnitude(to) < 1e-10f) return current;
  Quaternion desired = quat::LookRotation(to);
  return snap ? desired : quat::Slerp(current, desired, DampFraction(lookAtDamping, dt));
}

void VirtualCamera::UpdateState(float dt, bool snap) {
  Transform& t = transform();
  Vector3 position = FollowPosition(t.position(), dt, snap);
  // Aims from the new position, not the one the transform still holds.
  Quaternion rotation = LookRotation(position, t.rotation(), dt, snap);
  if (follow || lookAt) t.SetPositionAndRotation(position, rotation);
  state_ = CameraPose{position, rotation, fieldOfView};
  lastUpdateFrame_ = Time::frameCount();
}

}  // namespace vz
