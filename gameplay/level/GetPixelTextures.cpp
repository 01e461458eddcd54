/*
 * Turns a level picture into brick colours by reading one pixel per step on each axis, with no
 * blending. StepsFor derives the whole-pixel steps, and both the counting and the reading walk the
 * same lattice with them, so a count covers the same cells as the grid read from that picture. The
 * value-returning ReadTextureMap only wraps the one that fills an existing grid.
 */
#include "gameplay/level/GetPixelTextures.h"

#include "gameplay/level/BrickLayout.h"
#include "platform/storage/texture.h"

namespace {
// Truncation toward zero; absurd steps from broken data stay in range (and mean one
// brick at most), so the conversion is never undefined.
int WholePixels(float step) {
  constexpr float kLargest = 1 << 24;
  // The negated test also catches NaN, which fails every comparison, so NaN gives 0 and makes the
  // steps invalid.
  if (!(step >= 1.0f)) return 0;
  return static_cast<int>(step < kLargest ? step : kLargest);
}
}  // namespace

SamplingSteps GetPixelTextures::StepsFor(int readPixelStep, const vz::Vector3& brickDistance) {
  // For example, a pixel step of 2 and a spacing of 1.5 give 3, while 1 and 1.5 give 1.5, cut to
  // 1.
  const vz::Vector3 step = static_cast<float>(readPixelStep) * brickDistance;
  return {WholePixels(step.x), WholePixels(step.y)};
}

int GetPixelTextures::CountBricks(const vz::Texture2D& textureMap, SamplingSteps steps) {
  if (!steps.valid()) return 0;
  const auto pixels = textureMap.GetPixels32();
  const auto rowLength = static_cast<std::size_t>(textureMap.width());
  int count = 0;
  for (int row = 0; row < textureMap.height() / steps.y; ++row) {
    const std::size_t y = static_cast<std::size_t>(row) * static_cast<std::size_t>(steps.y);
    for (int column = 0; column < textureMap.width() / steps.x; ++column) {
      const std::size_t x = static_cast<std::size_t>(column) * static_cast<std::size_t>(steps.x);
      // Only alpha decides here, so the colour channels are passed as 0.
      count += brick_layout::PlacesBrick(vz::Color::FromBytes(0, 0, 0, pixels[y * rowLength + x].a)) ? 1 : 0;
    }
  }
  return count;
}

ColorGrid GetPixelTextures::ReadTextureMap(const vz::Texture2D& textureMap, int _readPixelStep,
                                           const vz::Vector3& brickDistance) {
  ColorGrid grid;
  ReadTextureMap(textureMap, _readPixelStep, brickDistance, grid);
  return grid;
}

void GetPixelTextures::ReadTextureMap(const vz::Texture2D& textureMap, int _readPixelStep,
                                      const vz::Vector3& brickDistance, ColorGrid& out) {
  const SamplingSteps steps = StepsFor(_readPixelStep, brickDistance);
  if (!steps.valid()) {
    out.Resize(0, 0);
    return;
  }
  // Whole division drops a partial last step: 10 pixels at step 3 give 3 columns, read at x = 0, 3
  // and 6, so no index passes the row's end.
  out.Resize(textureMap.width() / steps.x, textureMap.height() / steps.y);
  const auto pixels = textureMap.GetPixels32();
  const auto rowLength = static_cast<std::size_t>(textureMap.width());
  for (int row = 0; row < out.height; ++row) {
    const std::size_t y = static_cast<std::size_t>(row) * static_cast<std::size_t>(steps.y);
    for (int column = 0; column < out.width; ++column) {
      const std::size_t x = static_cast<std::size_t>(column) * static_cast<std::size_t>(steps.x);
      const vz::Color32 p = pixels[y * rowLength + x];
      out.at(column, row) = vz::Color::FromBytes(p.r, p.g, p.b, p.a);
    }
  }
}
