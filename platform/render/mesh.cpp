/*
 * Edits the vertex arrays and the index lists of the sub-meshes. Each change ends in Touch, which
 * raises the version that tells the GPU cache its copy is out of date, so new mutators must call
 * it too. These functions keep at least one sub-mesh, possibly empty, and index lists in whole
 * triangles.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace vz {

void Mesh::set_vertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  Touch();
}
void Mesh::set_normals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  Touch();
}
void Mesh::set_uv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}
void Mesh::set_colors(std::vector<Color> c) {
  colors_ = std::move(c);
  Touch();
}

void Mesh::set_subMeshCount(int count) {
  // Shrinking discards the index lists past the new count.
  subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
  Touch();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  // Shared empty list, so a bad index still yields a valid reference.
  static const std::vector<std::uint32_t> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) return;
  // Sub-meshes skipped over by the growth start out empty.
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
  // Drops an incomplete last triangle: 8 indices become 6.
  indices.resize(indices.size() - indices.size() % 3);
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
  Touch();
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::set_triangles(std::vector<std::uint32_t> indices) {
  subMeshes_.assign(1, {});
  SetTriangles(std::move(indices), 0);
}

std::size_t Mesh::indexCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return n;
}

// Area-weighted face normals summed per vertex. With clockwise front faces the face
// normal is cross(b - a, c - a).
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size(), Vector3(0));
  for (const auto& s : subMeshes_) {
    // Written as i + 2 because size() - 2 would wrap around on a list shorter than 2.
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      std::uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
      // The cross product's length is twice the triangle's area, which gives the weighting. For a
      // = (0,0,0), b = (0,0,1), c = (1,0,0) it is (0,1,0), facing up.
      Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sum[a] += n;
      sum[b] += n;
      sum[c] += n;
    }
  }
  for (Vector3& n : sum) n = vec3::Normalize(n);
  normals_ = std::move(sum);
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  subMeshes_.assign(1, {});
  Touch();
}

}  // namespace vz
