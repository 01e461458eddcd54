#include "scenes/parts/settings_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/math/color.h"
#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"
#include "scenes/parts/paint.h"

namespace scenes::settings_art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Coverage 0..1 of a pixel centre, from x, y in pixels.
using Shape = std::function<float(float x, float y)>;

// White where the shape covers the pixel, so that the image's colour tints it.
std::shared_ptr<vz::Sprite> Draw(int width, int height, const Shape& shape) {
  return paint::Draw(width, height, [&](float x, float y) { return vz::Color(1, 1, 1, shape(x, y)); });
}

using paint::BoxDistance;
using paint::Cover;

// Clamping t holds the nearest point between the two ends, which gives lines round caps. The ends
// must differ, or the division is by zero.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t);
}

float Union(float a, float b) { return std::max(a, b); }
float Cut(float a, float b) { return std::min(a, 1.0f - b); }

constexpr int kIcon = 96;
constexpr float kMid = kIcon * 0.5f;

}  // namespace

std::shared_ptr<vz::Sprite> Gear() {
  return Draw(kIcon, kIcon, [](float x, float y) {
    const float d = std::hypot(x - kMid, y - kMid);
    const float angle = std::atan2(y - kMid, x - kMid);
    // Eight teeth: the rim swells where the cosine of eight times the angle is high.
    const float tooth = std::cos(angle * 8.0f) > 0.3f ? 8.0f : 0.0f;
    const float body = Cover(d - (30.0f + tooth));
    return Cut(body, Cover(d - 13.0f));
  });
}

std::shared_ptr<vz::Sprite> Phone(bool crossed) {
  return Draw(kIcon, kIcon, [crossed](float x, float y) {
    const float outline = std::fabs(BoxDistance(x, y, kMid, kMid, 17, 28, 6)) - 3.0f;
    float shape = Union(Cover(outline), Cover(BoxDistance(x, y, kMid, kMid - 20, 5, 2, 2)));
    for (float side : {-1.0f, 1.0f}) {  // two zig-zag buzz marks each side
      for (float k : {0.0f, 1.0f}) {
        const float bx = kMid + side * (27 + k * 9);
        shape = Union(shape, Cover(SegmentDistance(x, y, bx, kMid - 12, bx + side * 3, kMid) - 2.5f));
        shape = Union(shape, Cover(SegmentDistance(x, y, bx + side * 3, kMid, bx, kMid + 12) - 2.5f));
      }
    }
    if (crossed) {
      // A wider band is cut first and the slash drawn inside it: 8 minus 4 leaves a clear gap of 4
      // on both sides, so the slash stands out from the equally white phone.
      shape = Cut(shape, Cover(SegmentDistance(x, y, 14, 14, 82, 82) - 8.0f));
      shape = Union(shape, Cover(SegmentDistance(x, y, 14, 14, 82, 82) - 4.0f));
    }
    return shape;
  });
}

std::shared_ptr<vz::Sprite> Star() {
  return Draw(kIcon, kIcon, [](float x, float y) {
    // Folded into one half-point: angle 0 at a tip, `half` at the inner corner beside it;
    // inside is the origin's side of the edge from the tip to that corner.
    constexpr float half = kPi / 5;
    const float r = std::hypot(x - kMid, y - kMid);
    // Adding 20 pi keeps the argument of fmod positive for every atan2 result and, being 50 whole
    // steps of 2 * half, does not turn the star.
    float a = std::fmod(std::atan2(y - kMid, x - kMid) - kPi / 2 + 20 * kPi, 2 * half);
    a = std::fabs(a - half);
    a = half - a;
    const float px = r * std::cos(a), py = r * std::sin(a);
    const float tx = 44.0f, cxr = 19.0f * std::cos(half), cyr = 19.0f * std::sin(half);
    const float ex = cxr - tx, ey = cyr;
    const float len = std::hypot(ex, ey);
    // With the tip at 44 and the corner at radius 19 the normal is about (0.36, 0.93), which puts
    // the star's centre 16 pixels inside the edge.
    const float nx = ey / len, ny = -ex / len;  // away from the origin
    return Cover((px - tx) * nx + (py - 0.0f) * ny);
  });
}

std::shared_ptr<vz::Sprite> NoSignal() {
  return Draw(kIcon, kIcon, [](float x, float y) {
    const float cx = kMid, cy = 20.0f;
    const float d = std::hypot(x - cx, y - cy);
    const float angle = std::atan2(y - cy, x - cx);
    float shape = Cover(d - 7.0f);
    // The arcs fill a quarter turn above the dot; the dot itself is drawn outside this test and
    // stays whole.
    if (angle > kPi / 4 && angle < 3 * kPi / 4) {
      for (float r : {24.0f, 41.0f, 58.0f}) shape = Union(shape, Cover(std::fabs(d - r) - 4.5f));
    }
    shape = Cut(shape, Cover(SegmentDistance(x, y, 16, 84, 80, 12) - 8.0f));
    return Union(shape, Cover(SegmentDistance(x, y, 16, 84, 80, 12) - 4.0f));
  });
}

}  // namespace scenes::settings_art
