/*
 * Decodes PNG files into pixels in memory, lets them be read or overwritten, and tracks which area
 * has changed. A texture fills either its colour store or its alpha store, and whether the alpha
 * store is empty decides the format. FromPng checks the file's presence, size and bytes before stb
 * decodes it, then turns the rows bottom up. Both setters end in Write, which clips the block,
 * widens one bounding block of changes and raises the version; ChangedSince reports that block and
 * ForgetChanges starts it afresh.
 */
#include "platform/storage/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/png_file.h"

namespace vz {
namespace {

// stb names an unknown critical PNG chunk by the chunk's four type bytes, read from the
// file (and cut short at a zero byte); the log gets words of its own for it instead.
std::string FailureReason() {
  const char* given = stbi_failure_reason();
  const std::string_view reason = given ? given : "";
  if (reason.size() < 5 || reason.ends_with("PNG chunk not known")) return "an unknown critical PNG chunk";
  return std::string(reason);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::move(pixels)) {
  // Negative sizes have become 0 by now. The sides are widened before multiplying so the product
  // is not computed in int; surplus pixels are cut off.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> alpha)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), alpha_(std::move(alpha)) {
  // At least one byte is kept even for a 0 by 0 texture, because an empty alpha store would make
  // format() answer RGBA32.
  alpha_.resize(std::max<std::size_t>(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 1));
}

void Texture2D::SetPixels32(const PixelBlock& block, std::span<const Color32> pixels) {
  // On a texture of the other format the call does nothing, and the version stays as it was.
  if (format() == TextureFormat::RGBA32) Write(pixels_, block, pixels);
}

void Texture2D::SetAlpha8(const PixelBlock& block, std::span<const std::uint8_t> alpha) {
  if (format() == TextureFormat::Alpha8) Write(alpha_, block, alpha);
}

template <class T>
void Texture2D::Write(std::vector<T>& store, const PixelBlock& block, std::span<const T> values) {
  const int x0 = std::max(block.x, 0), y0 = std::max(block.y, 0);
  const int x1 = std::min(block.x + block.width, width_), y1 = std::min(block.y + block.height, height_);
  // `values` must cover the whole block as given, before clipping. If it is too short, or nothing
  // of the block lies inside, no pixel and no version changes.
  if (x0 >= x1 || y0 >= y1 || values.size() < static_cast<std::size_t>(block.width) * block.height) return;
  for (int y = y0; y < y1; ++y) {
    // Source rows are as wide as the unclipped block, so the part cut off is skipped here. In a
    // texture 10 wide, a block at x = -2 with width 5 gives x0 = 0 and x1 = 3: three pixels are
    // copied, starting at source column 2.
    const T* from = &values[static_cast<std::size_t>(y - block.y) * block.width + (x0 - block.x)];
    std::copy(from, from + (x1 - x0), &store[static_cast<std::size_t>(y) * width_ + x0]);
  }
  const PixelBlock written{x0, y0, x1 - x0, y1 - y0};
  if (changed_.empty()) {
    changed_ = written;
  } else {
    // The union may take in pixels nobody wrote: 2 by 2 at (0, 0) joined with 1 by 1 at (5, 5)
    // gives 6 by 6 at (0, 0).
    const int left = std::min(changed_.x, written.x), bottom = std::min(changed_.y, written.y);
    const int right = std::max(changed_.x + changed_.width, x1), top = std::max(changed_.y + changed_.height, y1);
    changed_ = {left, bottom, right - left, top - bottom};
  }
  ++version_;
}

// With changesFrom_ at 3 and version_ at 5, version 2 is too old and gives false, 5 gives an empty
// block, and 4 gives the whole of changed_, including the write that made version 4.
bool Texture2D::ChangedSince(std::uint64_t version, PixelBlock& changed) const {
  if (version < changesFrom_ || version > version_) return false;
  changed = version == version_ ? PixelBlock{} : changed_;
  return true;
}

// Const because only the mutable bookkeeping changes, not the pixels. A copy still at an earlier
// version will get false from ChangedSince afterwards.
void Texture2D::ForgetChanges() const {
  changesFrom_ = version_;
  changed_ = {};
}

std::unique_ptr<Texture2D> Texture2D::FromPng(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogError(file.string() + ": missing");
    return nullptr;
  }
  // Checked before reading, so an oversized file is never brought into memory.
  if (std::filesystem::file_size(file, ec) > picture_file::kMaxFileBytes) {
    LogError(file.string() + ": not a readable picture (too large a file)");
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (const std::string problem = picture_file::Problem(bytes); !problem.empty()) {
    LogError(file.string() + ": not a readable picture (" + problem + ")");
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks stb for four channels whatever the file holds, which matches the layout of
  // Color32. The returned rows belong to stb and are freed once copied.
  stbi_uc* rows = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!rows) {
    LogError(file.string() + ": not a readable picture (" + FailureReason() + ")");
    return nullptr;
  }
  // The file lists rows top first; flip them so row 0 is the bottom one.
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, row 0 of the texture takes row 2 of the file.
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width],
                rows + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
  }
  stbi_image_free(rows);
  auto texture = std::make_unique<Texture2D>(width, height, std::move(pixels));
  texture->name = file.stem().string();
  return texture;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // An empty texture must leave before the clamps, whose upper bound would be -1, below the lower
  // one.
  if (width_ <= 0 || height_ <= 0) return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
  if (!alpha_.empty()) return {255, 255, 255, alpha_[i]};
  if (pixels_.empty()) return {};
  return pixels_[i];
}

Color Texture2D::GetPixel(int x, int y) const {
  Color32 p = GetPixel32(x, y);
  return Color::FromBytes(p.r, p.g, p.b, p.a);
}

}  // namespace vz
