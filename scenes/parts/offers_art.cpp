/*
 * Rasterises two small white pictures from rounded boxes. Each picture is a yes-or-no test on a
 * point; Draw samples it over the pixel grid and turns the share of hits into alpha. The finished
 * sprites are kept in function statics, so later calls share the first one.
 */
#include "scenes/parts/offers_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"

namespace scenes::offers_art {
namespace {

using Inside = std::function<bool(float x, float y)>;  // pixel coordinates

// Four by four samples a pixel, so the edges are smooth.
std::shared_ptr<vz::Sprite> Draw(const std::string& name, int w, int h, const Inside& inside,
                                 vz::Color32 colour = {255, 255, 255, 255}) {
  std::vector<vz::Color32> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int s = 0; s < 16; ++s) {
        // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in both directions.
        const float sx = static_cast<float>(x) + (static_cast<float>(s % 4) + 0.5f) / 4.0f;
        const float sy = static_cast<float>(y) + (static_cast<float>(s / 4) + 0.5f) / 4.0f;
        hits += inside(sx, sy) ? 1 : 0;
      }
      // Coverage goes into alpha alone: 8 hits of 16 at full opacity give 127.
      const auto alpha = static_cast<std::uint8_t>(hits * colour.a / 16);
      pixels[static_cast<std::size_t>(y * w + x)] = {colour.r, colour.g, colour.b, alpha};
    }
  }
  auto texture = std::make_shared<vz::Texture2D>(w, h, std::move(pixels));
  texture->name = name;
  return vz::Sprite::Create(texture);
}

// Measures how far the point lies beyond the straight part of each side. If both excesses are
// positive it is in a corner, where they must fit within the radius: for radius 10, excesses 8 and
// 4 are inside (80 <= 100), 8 and 8 outside (128).
bool InRoundedBox(float x, float y, float left, float bottom, float w, float h, float r) {
  const float px = std::abs(x - (left + w * 0.5f)) - (w * 0.5f - r);
  const float py = std::abs(y - (bottom + h * 0.5f)) - (h * 0.5f - r);
  const float ox = std::max(px, 0.0f), oy = std::max(py, 0.0f);
  return px <= r && py <= r && ox * ox + oy * oy <= r * r;
}

}  // namespace

// A battery on its side: a rim, a cap on the right and three cells.
std::shared_ptr<vz::Sprite> Battery() {
  static auto sprite = Draw("Battery", 96, 64, [](float x, float y) {
    const bool body = InRoundedBox(x, y, 4, 8, 78, 48, 10);
    const bool hollow = InRoundedBox(x, y, 12, 16, 62, 32, 5);
    const bool cap = InRoundedBox(x, y, 80, 22, 12, 20, 4);
    bool cell = false;
    // Cells start at 17, 36 and 55 and are 14 wide, leaving gaps of 5 between them and to the
    // hollow's ends.
    for (int i = 0; i < 3; ++i) cell = cell || InRoundedBox(x, y, 17.0f + 19.0f * static_cast<float>(i), 21, 14, 22, 3);
    return (body && !hollow) || cap || cell;
  });
  return sprite;
}

// A hammer: a wide head on a handle.
std::shared_ptr<vz::Sprite> HammerHead() {
  static auto sprite = Draw("Golden Hammer", 128, 128, [](float x, float y) {
    return InRoundedBox(x, y, 14, 76, 100, 40, 12) || InRoundedBox(x, y, 54, 8, 20, 76, 8);
  });
  return sprite;
}

}  // namespace scenes::offers_art
