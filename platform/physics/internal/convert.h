#pragma once
// The engine frame and Bullet's frame share their axes (Bullet has no handedness of its
// own), so converting is a plain copy of the components.
#include <btBulletDynamicsCommon.h>

#include "platform/math/math.h"

namespace vz::physics::detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 ToVz(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion ToVz(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace vz::physics::detail
