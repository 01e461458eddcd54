#pragma once
// What a camera needs to film: where it is, where it looks, how wide.
#include "platform/math/math.h"

namespace vz {

struct CameraPose {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60.0f;  // vertical, degrees

  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {a.position + (b.position - a.position) * t, quat::Slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
  }
};

}  // namespace vz
