/*
 * A plain value type with componentwise arithmetic, on which the blend at the end is built. The
 * operators treat alpha like the other channels and do not clamp, so results can leave 0..1.
 */
#pragma once
// Linear RGBA colour, components 0..1.
#include <cmath>

namespace vz {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(unsigned char r8, unsigned char g8, unsigned char b8, unsigned char a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Scales alpha too: opaque white times 0.5 is half-transparent grey.
  friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
};

inline Color LerpColor(const Color& a, const Color& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // Relies on differences staying signed: from 0.8 to 0.2 at t 0.5, -0.6 * 0.5 added to 0.8 gives
  // 0.5.
  return a + (b - a) * t;
}

}  // namespace vz
