#pragma once
// Triangle meshes: positions, normals, texture coordinates and optional vertex colours,
// with one index list per sub-mesh (a renderer draws sub-mesh i with its material i).
// Front faces wind clockwise seen from the front, as the left-handed engine frame has it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
 public:
  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  void set_vertices(std::vector<Vector3> v);
  void set_normals(std::vector<Vector3> n);
  void set_uv(std::vector<Vector2> uv);
  void set_colors(std::vector<Color> c);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void set_subMeshCount(int count);
  // Indices, three per triangle; out-of-range indices are dropped (logged) at upload.
  const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  // Every sub-mesh's triangles, in order.
  std::vector<std::uint32_t> triangles() const;
  void set_triangles(std::vector<std::uint32_t> indices);  // one sub-mesh

  void RecalculateNormals();
  void Clear();

  // Bumped on every change, so the GPU copy knows when to upload again.
  std::uint64_t version() const { return version_; }
  std::size_t indexCount() const;

  // The shared built-in shapes (do not modify them; make a copy to edit): a cube of
  // side 1, a sphere of diameter 1, a capsule and a cylinder of height 2 and diameter 1
  // along y, a 10 x 10 plane facing up, and a 1 x 1 quad facing -z.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

 private:
  void Touch() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<std::uint32_t>> subMeshes_{1};
  std::uint64_t version_ = 1;
};

}  // namespace vz
