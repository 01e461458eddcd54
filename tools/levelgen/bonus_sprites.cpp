#include "tools/levelgen/bonus_sprites.h"

#include <cmath>

namespace vz::levelgen {
namespace {

// Translucent, so the panel behind the bar shows through the silhouette.
constexpr Rgba kSilhouette{38, 42, 56, 170};

Rgba Grey(Rgba c) {
  auto lum = static_cast<std::uint8_t>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
  return Rgba{lum, lum, lum, c.a};
}

}  // namespace

Image BackgroundSprite(const Picture& picture) {
  return SquareSprite(picture, kBonusSpriteSide, [](Rgba) { return kSilhouette; });
}

Image FillSprite(const Picture& picture) { return SquareSprite(picture, kBonusSpriteSide, Grey); }

Image OriginalSprite(const Picture& picture) {
  return SquareSprite(picture, kBonusSpriteSide, [](Rgba c) { return c; });
}

}  // namespace vz::levelgen
