/*
 * Writes quads and fans into the draw list as indexed triangles. Begin stores one element's matrix
 * and tint, and every shape added afterwards uses them until the next Begin, so it has to come
 * before an element's geometry.
 */
#include "platform/ui/ui_mesh_builder.h"

namespace vz {

void UiMeshBuilder::Begin(const Matrix4x4& localToWorld, const Color& tint, float groupAlpha) {
  matrix_ = localToWorld;
  tint_ = tint;
  // Group alpha is folded in once here, so Shade needs a single multiplication per colour.
  tint_.a *= groupAlpha;
}

// The w of 1 makes the matrix's translation count.
Vector2 UiMeshBuilder::ToScreen(const Vector2& local) const { return Vector2(matrix_ * Vector4(local, 0.0f, 1.0f)); }

Color UiMeshBuilder::Shade(const Color& c) const { return c * tint_; }

void UiMeshBuilder::Quad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4],
                         const Vector2 (&uvs)[4], const Color (&colors)[4]) {
  std::uint32_t i[4];
  for (int k = 0; k < 4; ++k) i[k] = list_.AddVertex(ToScreen(corners[k]), uvs[k], Shade(colors[k]));
  // Both triangles share the diagonal from corner 0 to corner 2.
  list_.AddTriangle(texture, i[0], i[1], i[2]);
  list_.AddTriangle(texture, i[0], i[2], i[3]);
}

void UiMeshBuilder::Quad(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4],
                         const Vector2 (&uvs)[4], const Color& color) {
  const Color colors[4] = {color, color, color, color};
  Quad(texture, corners, uvs, colors);
}

void UiMeshBuilder::Fan(const std::shared_ptr<const Texture2D>& texture, const Vector2& centre, const Vector2& centreUv,
                        const std::vector<Vector2>& ring, const std::vector<Vector2>& ringUvs, const Color& color) {
  // The ring is not closed automatically: five points give four triangles, so a full circle must
  // repeat its first point at the end.
  if (ring.size() < 2 || ring.size() != ringUvs.size()) return;
  const Color c = Shade(color);
  std::uint32_t middle = list_.AddVertex(ToScreen(centre), centreUv, c);
  std::uint32_t previous = list_.AddVertex(ToScreen(ring[0]), ringUvs[0], c);
  for (std::size_t k = 1; k < ring.size(); ++k) {
    std::uint32_t next = list_.AddVertex(ToScreen(ring[k]), ringUvs[k], c);
    list_.AddTriangle(texture, middle, previous, next);
    previous = next;
  }
}

}  // namespace vz
