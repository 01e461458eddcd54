#include "platform/storage/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"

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
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

std::unique_ptr<Texture2D> Texture2D::FromPng(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogError(file.string() + ": missing");
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* rows = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!rows) {
    LogError(file.string() + ": not a readable picture (" + FailureReason() + ")");
    return nullptr;
  }
  // The file lists rows top first; flip them so row 0 is the bottom one.
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width],
                rows + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
  }
  stbi_image_free(rows);
  auto texture = std::make_unique<Texture2D>(width, height, std::move(pixels));
  texture->name = file.stem().string();
  return texture;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (pixels_.empty()) return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
  Color32 p = GetPixel32(x, y);
  return Color::FromBytes(p.r, p.g, p.b, p.a);
}

}  // namespace vz
