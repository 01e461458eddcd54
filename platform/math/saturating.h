#pragma once
// Integer arithmetic that stops at the type's limits instead of wrapping: stored
// counters and point totals come from a store the player can edit, so a total near the
// largest int must stay there, not turn negative.
#include <concepts>
#include <limits>

namespace vz {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace vz
