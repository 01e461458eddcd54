#pragma once
// How each tweenable type moves between its start and end for an eased progress e.
// e may leave 0..1 (Back, Elastic), so nothing here clamps.
#include <cmath>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz {

template <class T>
struct TweenValue {
  static T At(const T& a, const T& b, float e) { return a + (b - a) * e; }
};

template <>
struct TweenValue<int> {
  static int At(int a, int b, float e) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
  }
};

template <>
struct TweenValue<Quaternion> {
  static Quaternion At(const Quaternion& a, const Quaternion& b, float e) {
    return glm::normalize(glm::slerp(a, b, e));
  }
};

template <class T>
concept Tweenable = requires(const T& a, const T& b, float e) {
  {TweenValue<T>::At(a, b, e)};
};

}  // namespace vz
