#pragma once
// Flat, textured, coloured triangles in screen pixels (origin at the lower left), drawn
// in order over the 3D picture: how the interface hands its widgets to the renderer.
// Commands that follow each other with the same texture merge into one draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz {

class Texture2D;

struct Vertex2D {
  Vector2 position;
  Vector2 uv;
  std::uint8_t rgba[4];
};

class DrawList2D {
 public:
  struct Command {
    std::shared_ptr<const Texture2D> texture;  // null: plain colour
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
  };

  void Clear();
  // Vertices are added first, then triangles over them (indices relative to `base`).
  std::uint32_t AddVertex(const Vector2& position, const Vector2& uv, const Color& color);
  void AddTriangle(const std::shared_ptr<const Texture2D>& texture, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Corners in order around the quad: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
               const Color (&colors)[4]);

  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<Vertex2D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Command> commands_;
};

}  // namespace vz
