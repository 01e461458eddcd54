/*
 * Derives edges, corners, centre and a hit test from four stored floats, in whatever space the
 * caller uses.
 */
#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.
#include "platform/math/math.h"

namespace vz {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside: with x 5 and width 10, both 5 and 15 are in.
  bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vz
