/*
 * Turns a picture's cells into pixel buffers and stores them as PNG. Pictures count rows from the
 * ground up and PNG from the top down, so both Enlarge and SquareSprite paint through
 * PutFromBottom, the one place where writes are flipped; PixelFromBottom does the same for reads.
 */
#include "tools/levelgen/image.h"

#include <algorithm>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/log.h"

namespace vz::levelgen {
namespace {

Image Blank(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  // Zero bytes make the canvas transparent. The sizes are widened before multiplying, so the
  // product is not computed in int.
  image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return image;
}

// No bounds check: x and y must lie inside the image. With a height of 4, y = 0 lands in row 3,
// the last in the buffer.
void PutFromBottom(Image& image, int x, int y, Rgba c) {
  std::size_t row = static_cast<std::size_t>(image.height - 1 - y);
  std::size_t at = (row * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  image.rgba[at] = c.r;
  image.rgba[at + 1] = c.g;
  image.rgba[at + 2] = c.b;
  image.rgba[at + 3] = c.a;
}

// Paints cell (cx, cy) as a square of `size` pixels whose lower-left pixel is at
// (ox + cx * size, oy + cy * size), counted from the bottom.
void PaintCell(Image& image, int ox, int oy, int cx, int cy, int size, Rgba c) {
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) PutFromBottom(image, ox + cx * size + dx, oy + cy * size + dy, c);
  }
}

}  // namespace

Rgba Image::PixelFromBottom(int x, int y) const {
  std::size_t row = static_cast<std::size_t>(height - 1 - y);
  std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Rgba{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Image Enlarge(const Picture& picture, int cellPixels) {
  Image image = Blank(picture.width() * cellPixels, picture.height() * cellPixels);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) PaintCell(image, 0, 0, x, y, cellPixels, picture.At(x, y));
  }
  return image;
}

Image SquareSprite(const Picture& picture, int side, const std::function<Rgba(Rgba)>& tint) {
  // Two extra cells give the margin of one on each side. A 40 x 30 picture on a side of 256 makes
  // 42 cells of 6 pixels, with ox = 8 and oy = 2 + 6 = 8.
  int cells = std::max(picture.width(), picture.height()) + 2;
  int cellPixels = std::max(1, side / cells);
  // A side too small for one pixel a cell grows: 32 becomes 42 for 42 cells.
  side = std::max(side, cells * cellPixels);
  Image image = Blank(side, side);
  int ox = (side - picture.width() * cellPixels) / 2;
  int oy = (side - cells * cellPixels) / 2 + cellPixels;  // stands on the margin, like a building on its ground
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      Rgba c = picture.At(x, y);
      // Clear cells skip the tint, so a tint that returns an opaque colour cannot fill the
      // background.
      if (c.a > 0) PaintCell(image, ox, oy, x, y, cellPixels, tint(c));
    }
  }
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
  std::error_code ec;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    LogError("levelgen: cannot create folder " + file.parent_path().string() + ": " + ec.message());
    return false;
  }
  if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    LogError("levelgen: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace vz::levelgen
