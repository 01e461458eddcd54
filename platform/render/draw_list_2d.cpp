/*
 * Builds the overlay's vertex, index and command arrays, which refer to each other by position and
 * so are cleared together. A quad becomes four vertices and two triangles, and each triangle
 * extends the newest command or opens another.
 */
#include "platform/render/draw_list_2d.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void DrawList2D::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

std::uint32_t DrawList2D::AddVertex(const Vector2& position, const Vector2& uv, const Color& color) {
  vertices_.push_back({position, uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList2D::AddTriangle(const std::shared_ptr<const Texture2D>& texture, std::uint32_t a, std::uint32_t b,
                             std::uint32_t c) {
  // Only the newest command is compared, which keeps the drawing order: textures A, B, A give
  // three commands, while two quads in a row with A give one command of 12 indices.
  if (commands_.empty() || commands_.back().texture != texture) {
    commands_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  indices_.insert(indices_.end(), {a, b, c});
  commands_.back().indexCount += 3;
}

void DrawList2D::AddQuad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4],
                         const Vector2 (&uvs)[4], const Color (&colors)[4]) {
  std::uint32_t i[4];
  for (int k = 0; k < 4; ++k) i[k] = AddVertex(corners[k], uvs[k], colors[k]);
  AddTriangle(texture, i[0], i[1], i[2]);
  AddTriangle(texture, i[0], i[2], i[3]);
}

}  // namespace vz
