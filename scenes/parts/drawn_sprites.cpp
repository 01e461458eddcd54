/*
 * Computes small textures pixel by pixel and wraps each in a sprite that is kept in static
 * storage, so a repeated request gets the same object back. Rounded rectangles go through a cache
 * keyed by size, radius and colour; the fixed pictures are built on the first call by a lambda
 * that fills a static. Soft edges come from turning a distance in pixels into alpha, while the
 * pixel-art pictures are scaled up from rows of characters. Pixel row 0 is the bottom of a
 * picture, so code that thinks from the top down has to flip y.
 */
#include "scenes/parts/drawn_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/math.h"
#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"

namespace scenes::sprites {
namespace {

using Pixels = std::vector<vz::Color32>;

// Takes over the pixels, which must hold w * h entries, row after row.
std::shared_ptr<vz::Sprite> Make(const char* name, int w, int h, Pixels pixels) {
  auto texture = std::make_shared<vz::Texture2D>(w, h, std::move(pixels));
  texture->name = name;
  return vz::Sprite::Create(texture);
}

// Clamps first, so callers may pass values outside 0 to 1, and adds a half so that the cast rounds
// instead of cutting off: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(vz::mathf::Clamp01(v) * 255.0f + 0.5f); }

// Distance from (x, y) to a rounded rectangle's outline; negative inside.
float RoundedRectDistance(float x, float y, float w, float h, float r) {
  // How far the point lies beyond the straight part of the side, measured from the centre; the
  // absolute value folds four corners into one. With w = h = 10, r = 2 and the point (9.5, 5), qx
  // = 4.5 - 3 = 1.5 and qy = -3, so the result is 1.5 + 0 - 2 = -0.5, half a pixel inside.
  const float qx = std::abs(x - w * 0.5f) - (w * 0.5f - r);
  const float qy = std::abs(y - h * 0.5f) - (h * 0.5f - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  // At most one of the first two terms is nonzero: the first counts beyond the inner rectangle,
  // the second within it.
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A pixel-art picture from rows of characters (top row first), each cell `scale` pixels
// wide, on a clear ground.
Pixels Bitmap(const std::vector<std::string>& rows, const std::map<char, vz::Color32>& inks, int scale, int w, int h) {
  // Pixels that no ink covers keep this initial value; QuestionMark finds them again by their zero
  // alpha.
  Pixels pixels(static_cast<std::size_t>(w * h));
  const int rowsCount = static_cast<int>(rows.size());
  // The first row sets the width, so there must be at least one row, and no row may be shorter
  // than the first.
  const int cols = static_cast<int>(rows.front().size());
  // Centres the picture, rounding down: 11 rows at scale 7 on 120 pixels leave 43, so y0 = 21.
  const int x0 = (w - cols * scale) / 2;
  const int y0 = (h - rowsCount * scale) / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int col = (x - x0) / scale;
      const int row = rowsCount - 1 - (y - y0) / scale;  // bottom row first
      // Division rounds toward zero, so a pixel just left of x0 would also get column 0; hence x
      // and y are compared directly. Past the top the row goes negative: with y0 = 21, scale 7 and
      // 11 rows, y = 98 gives 10 - 11 = -1.
      if (x < x0 || y < y0 || col >= cols || row < 0) continue;
      auto ink = inks.find(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
      // A character without an ink, such as the dot, leaves the pixel clear.
      if (ink != inks.end()) pixels[static_cast<std::size_t>(y * w + x)] = ink->second;
    }
  }
  return pixels;
}

}  // namespace

std::shared_ptr<vz::Sprite> RoundedRect(int w, int h, float r, vz::Color color) {
  // The map holds its sprites until the program ends, and every caller with the same key shares
  // one, so a change made to a returned sprite shows wherever it is used.
  static std::map<std::tuple<int, int, int, std::uint32_t>, std::shared_ptr<vz::Sprite>> drawn;
  // Limits are applied before the key is formed, so an oversized radius finds the same entry as
  // the largest one allowed. A size of at least 1 also keeps the clamp's upper bound above its
  // lower one.
  w = std::max(1, w);
  h = std::max(1, h);
  r = std::clamp(r, 0.0f, static_cast<float>(std::min(w, h)) * 0.5f);
  // Red is widened before its shift, because 255 << 24 does not fit in a signed int; the other
  // channels stay in range.
  const std::uint32_t packed =
      static_cast<std::uint32_t>(Byte(color.r)) << 24 | Byte(color.g) << 16 | Byte(color.b) << 8 | Byte(color.a);
  // A miss inserts a null pointer here, and the reference lets the finished sprite be stored in
  // that slot below. The radius is keyed in quarter pixels: 3.0 and 3.1 both give 12 and share
  // whichever was drawn first.
  auto& sprite = drawn[{w, h, static_cast<int>(std::lround(r * 4.0f)), packed}];
  if (sprite) return sprite;
  Pixels pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Samples at the pixel's centre, which keeps opposite edges symmetrical.
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                          static_cast<float>(w), static_cast<float>(h), r);
      // A ramp one pixel wide across the outline: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5
      // gives 0.
      const float edge = vz::mathf::Clamp01(0.5f - d);
      // Only alpha fades; the colour stays whole even in clear pixels, so filtering does not mix a
      // dark fringe into the edge.
      pixels[static_cast<std::size_t>(y * w + x)] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(edge * color.a)};
    }
  }
  sprite = Make("Rounded Panel", w, h, std::move(pixels));
  return sprite;
}

std::shared_ptr<vz::Sprite> RoundedRect(vz::Vector2 size, float radius, float pixelsPerUnit, vz::Color color) {
  // The floor of four pixels keeps a tiny or empty rect drawable; the radius is limited in the
  // overload called below.
  const int w = std::max(4, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
  const int h = std::max(4, static_cast<int>(std::lround(size.y * pixelsPerUnit)));
  return RoundedRect(w, h, radius * pixelsPerUnit, color);
}

// Only the corners are drawn, with two texels of straight edge between them on each axis
// long enough to stretch; a shorter axis is drawn whole and stretched as it is.
std::shared_ptr<vz::Sprite> SlicedRoundedRect(vz::Vector2 size, float radius, float pixelsPerUnit, vz::Color color) {
  constexpr int kStraight = 2;
  const int w = std::max(4, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
  const int h = std::max(4, static_cast<int>(std::lround(size.y * pixelsPerUnit)));
  const float r = std::clamp(radius * pixelsPerUnit, 0.0f, static_cast<float>(std::min(w, h)) * 0.5f);
  // Rounded up so that the whole curve lies within the border. With a radius of 12 at one pixel a
  // unit, a 200 x 40 rect needs only 26 x 26 texels. With a radius of 20 the limit is 42, so the
  // width is sliced to 42 while the height stays 40 with no border.
  const int corner = static_cast<int>(std::ceil(r));
  const bool sliceX = w > 2 * corner + kStraight, sliceY = h > 2 * corner + kStraight;
  const int tw = sliceX ? 2 * corner + kStraight : w, th = sliceY ? 2 * corner + kStraight : h;
  // A new sprite round the cached texture: border and scale are set on this one alone, and the
  // shared RoundedRect sprite keeps its own.
  auto sprite = vz::Sprite::Create(RoundedRect(tw, th, r, color)->texture);
  const float bx = sliceX ? static_cast<float>(corner) : 0.0f, by = sliceY ? static_cast<float>(corner) : 0.0f;
  sprite->border = {bx, by, bx, by};
  // Pixels a unit as the whole picture would have: the rect's size over the texels it spans.
  sprite->pixelsPerUnit = size.x > 0.0f ? static_cast<float>(w) / size.x : pixelsPerUnit;
  return sprite;
}

std::shared_ptr<vz::Sprite> Disc() {
  static std::shared_ptr<vz::Sprite> disc = [] {
    constexpr int n = 128;
    // A radius of half the side leaves no straight edge, so the square becomes a circle.
    return RoundedRect(n, n, n / 2);
  }();
  return disc;
}

std::shared_ptr<vz::Sprite> Sparkle() {
  static std::shared_ptr<vz::Sprite> sparkle = [] {
    constexpr int n = 64;
    Pixels pixels(static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Distance from the middle line, near 0 at the centre and near 1 at the border; the
        // absolute value mirrors one quarter into all four.
        const float dx = std::abs((static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f);
        const float dy = std::abs((static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f);
        // A star with concave sides: |x|^0.5 + |y|^0.5 <= 1, with a soft glow in the middle.
        const float star = 1.0f - (std::sqrt(dx) + std::sqrt(dy));
        const float glow = 0.6f * (1.0f - std::min(1.0f, std::hypot(dx, dy) * 2.2f));
        // The factor 6 makes the star solid once its value passes 1/6, leaving a narrow soft rim.
        // Outside the star the value is negative and the glow, never below 0, takes over.
        pixels[static_cast<std::size_t>(y * n + x)] = {255, 255, 255, Byte(std::max(star * 6.0f, glow))};
      }
    }
    return Make("Sparkle", n, n, std::move(pixels));
  }();
  return sparkle;
}

std::shared_ptr<vz::Sprite> QuestionMark() {
  static std::shared_ptr<vz::Sprite> mark = [] {
    constexpr int n = 120;
    const std::vector<std::string> rows = {
        "..####..", ".######.", "##....##", "......##", ".....##.", "....##..",
        "...##...", "...##...", "........", "...##...", "...##...",
    };
    Pixels pixels = Bitmap(rows, {{'#', {255, 255, 255, 255}}}, 7, n, n);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        vz::Color32& p = pixels[static_cast<std::size_t>(y * n + x)];
        // The mark is drawn first and the badge filled in behind it, so inked pixels are skipped.
        if (p.a != 0) continue;
        const float d = std::hypot(static_cast<float>(x) + 0.5f - n * 0.5f, static_cast<float>(y) + 0.5f - n * 0.5f);
        // Alpha is 59 - d, clamped: full up to 58 pixels from the centre and gone at 59, which
        // leaves a clear pixel before the edge of the square.
        p = {128, 72, 210, Byte(n * 0.5f - 1.0f - d)};
      }
    }
    return Make("Question Mark", n, n, std::move(pixels));
  }();
  return mark;
}

std::shared_ptr<vz::Sprite> PointingHand() {
  static std::shared_ptr<vz::Sprite> hand = [] {
    const std::vector<std::string> rows = {
        "......##........", ".....#oo#.......", ".....#oo#.......", ".....#oo#.......",
        ".....#oo####....", ".....#oo#oo###..", "..##.#oo#oo#oo#.", ".#oo##oooooooo#.",
        ".#ooo#oooooooo#.", "..#ooooooooooo#.", "..#ooooooooooo#.", "...#ooooooooo#..",
        "...#ooooooooo#..", "....#ooooooo#...", "....#ooooooo#...", "....#########...",
    };
    // The picture is 16 cells each way, so it fills the texture exactly; a change to the rows'
    // size needs a change here.
    constexpr int scale = 8, n = 16 * scale;
    return Make("Pointing Hand", n, n,
                Bitmap(rows, {{'#', {40, 44, 70, 255}}, {'o', {255, 255, 255, 255}}}, scale, n, n));
  }();
  return hand;
}

std::shared_ptr<vz::Sprite> DownArrow() {
  static std::shared_ptr<vz::Sprite> arrow = [] {
    constexpr int n = 128;
    Pixels pixels(static_cast<std::size_t>(n * n));
    const vz::Color fill = vz::Color::FromBytes(232, 62, 62), edge = vz::Color::FromBytes(130, 24, 30);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // In units of the square: x across from the middle, t down from the top.
        const float u = (static_cast<float>(x) + 0.5f) / n - 0.5f;
        const float t = 1.0f - (static_cast<float>(y) + 0.5f) / n;
        // A shaft from the top down to the head, the head a triangle to the tip.
        const float shaft = std::max(std::abs(u) - 0.1f, std::max(0.12f - t, t - 0.56f));
        // The head starts at 0.5, above the shaft's end, so the two overlap and join without a
        // seam. Its half-width there is 0.4 * 0.85 = 0.34 and shrinks to 0 at t = 0.9.
        const float head = std::max(t - 0.9f, std::max(0.5f - t, std::abs(u) - (0.9f - t) * 0.85f));
        // The smaller value joins the two shapes into one.
        const float d = std::min(shaft, head) * n;  // pixels outside the shape, negative inside
        // Moves the visible edge 5 pixels outward, while the inner ramp below stays on the shape
        // itself; the band between them shows the outline colour.
        const float alpha = vz::mathf::Clamp01(0.5f - d + 5.0f);
        const float inner = vz::mathf::Clamp01(0.5f - d);
        const vz::Color c = vz::LerpColor(edge, fill, inner);
        pixels[static_cast<std::size_t>(y * n + x)] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha)};
      }
    }
    return Make("Down Arrow", n, n, std::move(pixels));
  }();
  return arrow;
}

}  // namespace scenes::sprites
