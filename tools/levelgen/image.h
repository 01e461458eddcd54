#pragma once
// RGBA images in PNG order (row 0 is the top row), made from pictures and written as PNG.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "tools/levelgen/colour.h"
#include "tools/levelgen/picture.h"

namespace vz::levelgen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, top row first

  // (x, y) with y counted from the bottom, as the game reads textures.
  Rgba PixelFromBottom(int x, int y) const;
};

// Each cell becomes a square of cellPixels; the picture's ground row is the image's
// bottom row, so the building stands upright in the PNG.
Image Enlarge(const Picture& picture, int cellPixels);

// The picture centred on a square, transparent canvas of `side` pixels with at least a
// one cell margin, each cell recoloured by `tint` (interface sprites keep their aspect).
Image SquareSprite(const Picture& picture, int side, const std::function<Rgba(Rgba)>& tint);

// Logs an error naming the file and returns false when it cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace vz::levelgen
