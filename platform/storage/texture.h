#pragma once
// A texture read from a PNG file, kept in memory for pixel reads. Rows are stored from
// the bottom of the picture up, so (0, 0) is its lower-left pixel.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace vz {

// One pixel as four bytes, laid out r, g, b, a in memory.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};
static_assert(sizeof(Color32) == 4, "pixels are packed RGBA8");

// A rectangle of pixels, x and y from the lower left.
struct PixelBlock {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// How a texture keeps its pixels: four bytes each, or one, the coverage of white (a glyph
// atlas: a quarter of the memory, here and in GL).
enum class TextureFormat { RGBA32, Alpha8 };

class Texture2D {
 public:
  // `pixels` are width * height, bottom row first (padded with clear pixels if short).
  Texture2D(int width, int height, std::vector<Color32> pixels);
  // White pixels whose alpha is `alpha` (width * height bytes, bottom row first).
  Texture2D(int width, int height, std::vector<std::uint8_t> alpha);

  // nullptr, with a logged error naming the file, when it is missing or not a picture.
  static std::unique_ptr<Texture2D> FromPng(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return alpha_.empty() ? TextureFormat::RGBA32 : TextureFormat::Alpha8; }
  int bytesPerPixel() const { return format() == TextureFormat::RGBA32 ? 4 : 1; }

  // Coordinates outside the texture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Bottom row first, left to right (none for an Alpha8 texture).
  std::span<const Color32> GetPixels32() const { return pixels_; }
  // The pixels as bytes (RGBA8, or the Alpha8 coverage), for uploading or fast sampling.
  const std::uint8_t* data() const {
    return alpha_.empty() ? reinterpret_cast<const std::uint8_t*>(pixels_.data()) : alpha_.data();
  }

  // Writes `block.width * block.height` pixels (rows from the block's bottom) in place,
  // clipped to the texture. Each write counts as a new version, so a copy elsewhere (the
  // renderer's) can bring itself up to date by copying only what changed.
  void SetPixels32(const PixelBlock& block, std::span<const Color32> pixels);
  void SetAlpha8(const PixelBlock& block, std::span<const std::uint8_t> alpha);  // Alpha8 only
  std::uint64_t version() const { return version_; }
  // What changed after `version`: the bounding block of the writes since then. False when
  // that is no longer known (the copy must take the whole texture).
  bool ChangedSince(std::uint64_t version, PixelBlock& changed) const;
  // The present version is in step with the one copy there is: later writes are counted
  // from here.
  void ForgetChanges() const;

  std::string name;

 private:
  int width_;
  int height_;
  template <class T>
  void Write(std::vector<T>& store, const PixelBlock& block, std::span<const T> values);

  std::vector<Color32> pixels_;
  std::vector<std::uint8_t> alpha_;
  std::uint64_t version_ = 0;
  mutable std::uint64_t changesFrom_ = 0;  // `changed_` holds every write after this version
  mutable PixelBlock changed_;
};

}  // namespace vz
