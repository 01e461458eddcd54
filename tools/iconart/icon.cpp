/*
 * Paints the icon in layers, each covering the ones before it. PaintIcon has Place fit the
 * building and choose the point of impact, and the painters share that Layout, so the hole, the
 * blast, the thrown bricks and the hammer stay lined up. Coordinates are fractions of the icon's
 * side with y pointing up, which lets one set of numbers serve every size.
 */
#include "tools/iconart/icon.h"

#include <algorithm>
#include <cmath>

#include "tools/shopart/palettes.h"

namespace iconart {
namespace {

using shopart::Canvas;
using shopart::Rgb;
using shopart::Shade;

constexpr Rgb kSkyTop{0.36f, 0.66f, 0.95f}, kSkyLow{0.78f, 0.91f, 1.0f};
constexpr Rgb kGrass{0.42f, 0.76f, 0.32f}, kPlatform{0.6f, 0.62f, 0.67f};
constexpr Rgb kWhite{1, 1, 1}, kFlame{1.0f, 0.55f, 0.12f}, kSpark{1.0f, 0.88f, 0.3f};

// Where the building stands and where the hammer strikes it, in icon units.
struct Layout {
  float left = 0.31f, ground = 0.25f, cell = 0;
  float hitX = 0, hitY = 0;  // the explosion's centre
  float hole = 0;            // bricks this close to it are knocked off
};

// The smaller of the two limits keeps bricks square and the building within 0.62 by 0.55. For 24 x
// 20 bricks the cell is min(0.0258, 0.0275) = 0.0258. The hit lies 2.5 cells in from the left, the
// middle of the third column, and 55% of the way up.
Layout Place(const BrickGrid& b) {
  Layout l;
  l.cell = std::min(0.62f / static_cast<float>(b.width), 0.55f / static_cast<float>(b.height));
  l.hitX = l.left + l.cell * 2.5f;
  l.hitY = l.ground + l.cell * static_cast<float>(b.height) * 0.55f;
  l.hole = l.cell * 3.6f;
  return l;
}

// A tiny fixed sequence, so that every size shows the same scattered bricks.
float Scatter(int i, int salt) {
  unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h % 1000) / 1000.0f;
}

void Brick(Canvas& c, float x, float y, float side, float degrees, Rgb colour) {
  // The face is smaller than the tile beneath it and sits a little higher, so the rim shows 0.16
  // of a side below but 0.08 above.
  c.Box(x, y, side * 0.5f, side * 0.5f, degrees, side * 0.14f, Shade(colour, 0.7f));
  c.Box(x, y + side * 0.04f, side * 0.4f, side * 0.38f, degrees, side * 0.1f, colour);
}

void Scenery(Canvas& c) {
  c.Gradient(kSkyLow, kSkyTop);
  c.Circle(0.74f, 0.84f, 0.06f, kWhite, 0.7f);
  c.Circle(0.82f, 0.85f, 0.075f, kWhite, 0.7f);
  c.Circle(0.9f, 0.83f, 0.05f, kWhite, 0.7f);
  c.Box(0.5f, 0.08f, 0.6f, 0.15f, 0, 0, kGrass);
  c.Box(0.6f, 0.22f, 0.42f, 0.035f, 0, 0.01f, Shade(kPlatform, 0.75f));
  // The platform's top comes to 0.252, just covering Layout's ground line at 0.25, so the lowest
  // bricks stand on it without a gap.
  c.Box(0.6f, 0.23f, 0.42f, 0.022f, 0, 0.01f, kPlatform);
}

void Building(Canvas& c, const BrickGrid& b, const Layout& l) {
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const auto& colour = b.At(x, y);
      const float cx = l.left + (static_cast<float>(x) + 0.5f) * l.cell;
      const float cy = l.ground + (static_cast<float>(y) + 0.5f) * l.cell;
      // FlyingBricks uses the same centre and the opposite test. Change both together, or a brick
      // could be drawn standing and thrown at once.
      if (colour && std::hypot(cx - l.hitX, cy - l.hitY) > l.hole) Brick(c, cx, cy, l.cell, 0, *colour);
    }
  }
}

// The bricks of the hole, thrown outward from the blast.
void FlyingBricks(Canvas& c, const BrickGrid& b, const Layout& l) {
  int n = 0;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const auto& colour = b.At(x, y);
      const float cx = l.left + (static_cast<float>(x) + 0.5f) * l.cell;
      const float cy = l.ground + (static_cast<float>(y) + 0.5f) * l.cell;
      // The count comes last in the condition, so it rises only for coloured bricks inside the
      // hole; the 3rd, 6th, 9th and so on are thrown.
      if (!colour || std::hypot(cx - l.hitX, cy - l.hitY) > l.hole || ++n % 3 != 0) continue;
      // The direction away from the hit, turned by up to half a radian either way. The distance of
      // 1.3 to 2.9 hole radii puts the brick's centre beyond the round part of the blast.
      const float angle = std::atan2(cy - l.hitY, cx - l.hitX) + (Scatter(n, 1) - 0.5f);
      const float reach = l.hole * (1.3f + 1.6f * Scatter(n, 2));
      Brick(c, l.hitX + std::cos(angle) * reach, l.hitY + std::sin(angle) * reach, l.cell * 1.5f, Scatter(n, 3) * 90.0f,
            *colour);
    }
  }
}

void Blast(Canvas& c, const Layout& l) {
  for (int i = 0; i < 8; ++i) {
    // Eight rays 45 degrees apart, long and short in turn. `a` is in degrees for Box, `r` the same
    // angle in radians for the sine and cosine.
    const float a = static_cast<float>(i) * 45.0f + 20.0f, r = a * 3.14159265f / 180.0f;
    const float reach = l.hole * (i % 2 ? 1.2f : 1.7f);
    // Centred halfway along its reach with half its length to each side, a ray starts at the hit
    // and ends at `reach`.
    c.Box(l.hitX + std::cos(r) * reach * 0.5f, l.hitY + std::sin(r) * reach * 0.5f, reach * 0.5f, l.cell * 0.7f, a,
          l.cell * 0.6f, kSpark, 0.9f);
  }
  c.Circle(l.hitX, l.hitY, l.hole * 0.95f, kFlame, 0.85f);
  c.Circle(l.hitX, l.hitY, l.hole * 0.6f, kSpark);
  c.Circle(l.hitX, l.hitY, l.hole * 0.28f, kWhite);
}

// The player's first hammer, head first into the blast, its handle trailing up and back.
void Hammer(Canvas& c, const Layout& l, float pixel) {
  const shopart::HammerColors& h = shopart::kHammers[0];
  const float headX = l.hitX - 0.09f, headY = l.hitY + 0.09f;
  const float endX = 0.1f, endY = 0.86f;
  // The added 90 degrees sets the head's long side across the handle. A handle falling at 52
  // degrees (-52) gives a head turned by 38.
  const float degrees = std::atan2(headY - endY, headX - endX) * 180.0f / 3.14159265f + 90.0f;
  // Small icons keep the handle a pixel and a half thick.
  const float handle = std::max(0.03f, 0.75f * pixel);
  // Two pale streaks behind the swing, painted first so that the hammer covers them.
  for (float k : {0.0f, 1.0f}) {
    c.Capsule(endX - 0.1f + k * 0.05f, endY - 0.02f - k * 0.1f, headX - 0.14f + k * 0.04f, headY + 0.05f - k * 0.06f,
              handle * 0.6f, kWhite, 0.55f);
  }
  c.Capsule(endX, endY, headX, headY, handle * 1.35f, Shade(h.handle, 0.55f));
  c.Capsule(endX, endY, headX, headY, handle, h.handle);
  c.Capsule(endX, endY, endX + (headX - endX) * 0.22f, endY + (headY - endY) * 0.22f, handle * 1.25f, h.grip);
  c.Box(headX, headY, 0.13f, 0.075f, degrees, 0.028f, Shade(h.head, 0.5f));
  c.Box(headX, headY, 0.115f, 0.06f, degrees, 0.022f, h.head);
  c.Box(headX - 0.012f, headY + 0.017f, 0.085f, 0.019f, degrees, 0.013f, Shade(h.head, 1.5f));
}

}  // namespace

Canvas PaintIcon(const BrickGrid& building, int size) {
  Canvas c(size);
  const Layout l = Place(building);
  Scenery(c);
  Building(c, building, l);
  Blast(c, l);
  FlyingBricks(c, building, l);
  // One pixel in icon units. In Hammer, 0.75 of it exceeds the 0.03 minimum only below 25 pixels:
  // 0.047 at size 16, but 0.023 at size 32.
  Hammer(c, l, 1.0f / static_cast<float>(size));
  // Must come last: it trims everything painted so far, such as the grass running past the edges,
  // to a rounded square with a margin of 0.03.
  c.ClipToBox(0.5f, 0.5f, 0.47f, 0.47f, 0.17f);
  return c;
}

}  // namespace iconart
