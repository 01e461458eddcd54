#pragma once
// Turns an element's local geometry into screen triangles in the interface's draw list:
// positions through the element's world matrix (world units are screen pixels), colours
// times the element's tint and the alpha of the canvas groups above it.
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/draw_list_2d.h"

namespace vz {

class Texture2D;

class UiMeshBuilder {
 public:
  explicit UiMeshBuilder(DrawList2D& list) : list_(list) {}

  void Begin(const Matrix4x4& localToWorld, const Color& tint, float groupAlpha);

  // Corners in order around the quad: bottom-left, top-left, top-right, bottom-right.
  void Quad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
            const Color (&colors)[4]);
  void Quad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
            const Color& color);
  // Triangles from `centre` to each pair of neighbouring points of `ring`.
  void Fan(const std::shared_ptr<const Texture2D>& texture, const Vector2& centre, const Vector2& centreUv,
           const std::vector<Vector2>& ring, const std::vector<Vector2>& ringUvs, const Color& color);

 private:
  Vector2 ToScreen(const Vector2& local) const;
  Color Shade(const Color& c) const;

  DrawList2D& list_;
  Matrix4x4 matrix_{1.0f};
  Color tint_ = Color::White();
};

}  // namespace vz
