/*
 * Draws the character store's pictures pixel by pixel from signed distances, which are negative
 * inside a shape, so min joins shapes, max with a negated distance cuts one out, and subtracting a
 * number grows one. Layer paints a colour through such a distance, and the order of the Layer
 * calls is the stacking order. Portrait keeps one sprite for each pair of colours, while GiftBox
 * and Rays keep a single sprite; these live in function statics, so callers share the sprites they
 * get.
 */
#include "scenes/parts/store_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "scenes/parts/paint.h"
#include "scenes/parts/palette.h"

namespace scenes::store_art {
namespace {

using paint::BoxDistance;
using paint::Cover;
using paint::EllipseDistance;
using paint::Over;
using paint::WithAlpha;
using vz::Color;

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Paints `colour` over `under` where the shape at distance `d` covers the pixel.
Color Layer(Color under, Color colour, float d) { return Over(WithAlpha(colour, Cover(d)), under); }

// The character, in units of the figure (its feet on y = 0, about 2.25 tall), around x = 0.
struct Figure {
  // Distances in figure units, not pixels; Portrait multiplies them by kUnit before painting.
  float feet, body, belly, head, eyes, pupils;
};

Figure Measure(float x, float y) {
  Figure f;
  f.feet =
      std::min(EllipseDistance(x, y, -0.42f, 0.1f, 0.22f, 0.13f), EllipseDistance(x, y, 0.42f, 0.1f, 0.22f, 0.13f));
  f.body = EllipseDistance(x, y, 0, 0.78f, 0.56f, 0.62f);
  f.belly = EllipseDistance(x, y, 0, 0.7f, 0.34f, 0.4f);
  f.head = EllipseDistance(x, y, 0, 1.72f, 0.52f, 0.5f);
  f.eyes =
      std::min(EllipseDistance(x, y, -0.19f, 1.82f, 0.14f, 0.17f), EllipseDistance(x, y, 0.19f, 1.82f, 0.14f, 0.17f));
  // The pupils sit 0.02 right of the eyes' centres and 0.03 below them, at -0.17 and 0.21 against
  // eyes at -0.19 and 0.19, which gives the face its sidelong look.
  f.pupils = std::min(std::hypot(x + 0.17f, y - 1.79f), std::hypot(x - 0.21f, y - 1.79f)) - 0.075f;
  return f;
}

}  // namespace

std::shared_ptr<vz::Sprite> Portrait(Color body, Color belly) {
  static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<vz::Sprite>> drawn;
  // The first call for a pair of colours inserts an empty pointer here. The reference stays bound
  // to that slot, so assigning `sprite` below also fills the cache.
  auto& sprite = drawn[{body.r, body.g, body.b, belly.r, belly.g, belly.b}];
  if (sprite) return sprite;
  constexpr int kSize = 160;
  // Feet stand at pixel 18 and the head's top, 2.22 units up, lands near pixel 138, so the figure
  // and its outline fit in the 160-pixel tile.
  constexpr float kUnit = 54.0f, kGround = 18.0f, kMid = kSize * 0.5f;
  const Color tile = vz::LerpColor(Color::White(), belly, 0.45f);
  const Color outline = Shade(body, 0.55f);
  sprite = paint::Draw(kSize, kSize, [=](float px, float py) {
    // The tile, lighter toward the top, with a soft shadow under the feet.
    Color c = WithAlpha(vz::LerpColor(Shade(tile, 0.9f), tile, py / kSize),
                        Cover(BoxDistance(px, py, kMid, kMid, kMid - 1, kMid - 1, 30)));
    c = Layer(c, Color(0, 0, 0, 0.14f), EllipseDistance(px, py, kMid, kGround, 46, 9));
    const float x = (px - kMid) / kUnit, y = (py - kGround) / kUnit;
    const Figure f = Measure(x, y);
    // Scaled to pixels so that the outline's 3 below is a width in pixels.
    const float silhouette = std::min({f.feet, f.body, f.head}) * kUnit;
    // The whole silhouette, grown by 3 pixels, goes down first; the fills after it leave only that
    // rim in sight.
    c = Layer(c, outline, silhouette - 3.0f);
    c = Layer(c, Shade(body, 0.8f), f.feet * kUnit);
    c = Layer(c, body, std::min(f.body, f.head) * kUnit);
    // A touch of light on the head and the body, from the upper left.
    c = Layer(c, WithAlpha(Color::White(), 0.28f), EllipseDistance(x, y, -0.18f, 1.98f, 0.2f, 0.12f) * kUnit);
    c = Layer(c, belly, f.belly * kUnit);
    c = Layer(c, Color::White(), f.eyes * kUnit);
    c = Layer(c, palette::kInk, f.pupils * kUnit);
    return c;
  });
  return sprite;
}

std::shared_ptr<vz::Sprite> GiftBox() {
  static std::shared_ptr<vz::Sprite> gift = [] {
    constexpr int kSize = 200;
    const Color box = Color::FromBytes(226, 72, 80), lid = Color::FromBytes(240, 96, 100);
    const Color ribbon = palette::kGold, knot = palette::kGoldDeep, edge = Color::FromBytes(120, 30, 50);
    return paint::Draw(kSize, kSize, [=](float x, float y) {
      const float body = BoxDistance(x, y, 100, 64, 66, 52, 10);
      const float top = BoxDistance(x, y, 100, 124, 76, 16, 8);
      const float loops = std::min(EllipseDistance(x, y, 74, 158, 26, 18), EllipseDistance(x, y, 126, 158, 26, 18));
      const float holes = std::min(EllipseDistance(x, y, 76, 158, 12, 7), EllipseDistance(x, y, 124, 158, 12, 7));
      Color c(0, 0, 0, 0);
      // The loops go in without their holes, so the dark edge colour shows through the bow's
      // openings.
      c = Layer(c, edge, std::min({body, top, loops}) - 4.0f);
      c = Layer(c, box, body);
      c = Layer(c, lid, top);
      // The larger of two distances is their overlap: a band 26 pixels wide, cut to the outline of
      // the box and its lid.
      c = Layer(c, ribbon, std::max(std::fabs(x - 100) - 13, std::min(body, top)));
      c = Layer(c, ribbon, std::max(loops, -holes));
      // Painted last to hide the point at x = 100 where the two loops meet.
      c = Layer(c, knot, EllipseDistance(x, y, 100, 146, 15, 13));
      return c;
    });
  }();
  return gift;
}

std::shared_ptr<vz::Sprite> Rays() {
  static std::shared_ptr<vz::Sprite> rays = [] {
    constexpr int kSize = 256;
    constexpr float kMid = kSize * 0.5f;
    constexpr int kRays = 12;
    return paint::Draw(kSize, kSize, [](float x, float y) {
      const float dx = x - kMid, dy = y - kMid;
      const float r = std::hypot(dx, dy) / kMid;
      // The angle counted in rays, from -6 to 6. Both ends are whole numbers, so the pattern joins
      // without a seam where atan2 wraps.
      const float turn = std::atan2(dy, dx) * kRays / (2.0f * std::numbers::pi_v<float>);
      // Within a quarter of a whole number is bright, so each ray takes 15 of its 30 degrees and
      // the gaps keep 0.35 of the strength.
      const float ray = std::fabs(turn - std::round(turn)) < 0.25f ? 1.0f : 0.35f;
      // The clamp matters in the corners, where r reaches about 1.41: a negative value would turn
      // positive when squared and light them again.
      const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
      return WithAlpha(palette::kGold, ray * fade * fade * 0.9f);
    });
  }();
  return rays;
}

}  // namespace scenes::store_art
