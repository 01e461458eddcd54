#pragma once
// What a mesh's geometry is checked for: its extent, and its triangles with the normals
// their corners carry.
#include <vector>

#include "platform/render/mesh.h"

namespace vz {

struct Extent {
  Vector3 min{1e9f}, max{-1e9f};
};

inline Extent ExtentOf(const Mesh& m) {
  Extent e;
  for (const Vector3& v : m.vertices()) {
    e.min = glm::min(e.min, v);
    e.max = glm::max(e.max, v);
  }
  return e;
}

struct Triangle {
  Vector3 a, b, c;
  Vector3 normal;  // the corners' normals summed
  // Clockwise seen from the side it faces when this points toward the normal.
  Vector3 face() const { return glm::cross(b - a, c - a); }
};

inline std::vector<Triangle> TrianglesOf(const Mesh& m, int subMesh = 0) {
  const std::vector<std::uint32_t>& t = m.GetTriangles(subMesh);
  const std::vector<Vector3>& v = m.vertices();
  const std::vector<Vector3>& n = m.normals();
  std::vector<Triangle> out;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    out.push_back({v[t[i]], v[t[i + 1]], v[t[i + 2]], n[t[i]] + n[t[i + 1]] + n[t[i + 2]]});
  }
  return out;
}

}  // namespace vz
