/*
 * Paints white rounded rectangles pixel by pixel and hands them out as shared sprites. A request
 * is scaled down to whole pixels, looked up in a cache that lives as long as the program, and
 * painted only when the cache has no match.
 */
#include "scenes/parts/shop_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"

namespace scenes::shop {
namespace {

// A quarter of the canvas size is sharp enough once the canvas scales down to a window.
constexpr float kScale = 0.25f;

std::shared_ptr<vz::Sprite> Paint(int w, int h, float r) {
  std::vector<vz::Color32> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance past the straight part of each side; it is zero there, so only the corners curve.
      const float qx = std::max(std::abs(x + 0.5f - w * 0.5f) - (w * 0.5f - r), 0.0f);
      const float qy = std::max(std::abs(y + 0.5f - h * 0.5f) - (h * 0.5f - r), 0.0f);
      // The added half gives a soft edge: with r = 10, a distance of 10 yields cover 0.5.
      const float cover = std::clamp(r - std::hypot(qx, qy) + 0.5f, 0.0f, 1.0f);
      px[static_cast<std::size_t>(y * w + x)] = {255, 255, 255, static_cast<std::uint8_t>(std::lround(cover * 255))};
    }
  }
  auto texture = std::make_shared<vz::Texture2D>(w, h, std::move(px));
  texture->name = "Rounded";
  return vz::Sprite::Create(texture);
}

}  // namespace

std::shared_ptr<vz::Sprite> Rounded(vz::Vector2 size, float radius) {
  const int w = std::max(4, static_cast<int>(std::lround(size.x * kScale)));
  const int h = std::max(4, static_cast<int>(std::lround(size.y * kScale)));
  const float r = std::min({radius * kScale, w * 0.5f, h * 0.5f});
  static std::map<std::pair<int, int>, std::map<int, std::shared_ptr<vz::Sprite>>> cache;
  // Radii are keyed in quarter pixels: 40 canvas units make r 10 and key 40, and radii that
  // truncate to one key share the first sprite painted.
  std::shared_ptr<vz::Sprite>& sprite = cache[{w, h}][static_cast<int>(r * 4)];
  if (!sprite) sprite = Paint(w, h, r);
  return sprite;
}

}  // namespace scenes::shop
