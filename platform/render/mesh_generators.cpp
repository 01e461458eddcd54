/*
 * Builds meshes from a few measurements. Each generator fills local arrays of positions, normals
 * and indices, with texture coordinates where it has them, then moves them into Build, which
 * returns a new mesh with one sub-mesh. Indices count from zero within those arrays, so vertices
 * must be pushed in the order the index arithmetic expects.
 */
#include "platform/render/mesh_generators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace vz::meshgen {
namespace {

std::shared_ptr<Mesh> Build(std::string name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                            std::vector<Vector2> uv, std::vector<std::uint32_t> triangles) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  mesh->set_vertices(std::move(vertices));
  mesh->set_normals(std::move(normals));
  // A generator without texture coordinates passes an empty list, and the mesh's own then stays
  // empty.
  if (!uv.empty()) mesh->set_uv(std::move(uv));
  mesh->set_triangles(std::move(triangles));
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Bipyramid(int sides, std::string name) {
  sides = std::max(sides, 3);
  const Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
  std::vector<Vector3> rim;
  for (int i = 0; i < sides; ++i) {
    // In double, so that corners on the axes sit on them to far below a float's step.
    const double angle = 2.0 * std::numbers::pi * i / sides;
    rim.emplace_back(static_cast<float>(0.5 * std::cos(angle)), 0.0f, static_cast<float>(0.5 * std::sin(angle)));
  }
  std::vector<Vector3> vertices, normals;
  std::vector<std::uint32_t> triangles;
  // Adds three new vertices per face although neighbours meet at the same corners: a shared vertex
  // could hold just one normal, and the edges would shade smooth. Four sides give 8 faces and 24
  // vertices.
  auto face = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 n = vec3::Normalize(glm::cross(b - a, c - a));
    for (const Vector3& v : {a, b, c}) {
      triangles.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(v);
      normals.push_back(n);
    }
  };
  for (int i = 0; i < sides; ++i) {
    const Vector3& a = rim[static_cast<std::size_t>(i)];
    const Vector3& b = rim[static_cast<std::size_t>((i + 1) % sides)];
    face(top, b, a);  // clockwise seen from outside
    face(bottom, a, b);
  }
  return Build(std::move(name), std::move(vertices), std::move(normals), {}, std::move(triangles));
}

std::shared_ptr<Mesh> Sphere(int segments, int rings, std::string name) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  for (int r = 0; r <= rings; ++r) {
    const float lat = -mathf::kPi / 2 + mathf::kPi * static_cast<float>(r) / rings;
    for (int a = 0; a <= segments; ++a) {  // the seam doubled, for its texture coordinates
      const float lon = 2 * mathf::kPi * static_cast<float>(a) / segments;
      const Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
      vertices.push_back(n * 0.5f);
      normals.push_back(n);
      uv.push_back({static_cast<float>(a) / segments, static_cast<float>(r) / rings});
    }
  }
  std::vector<std::uint32_t> triangles;
  // Swaps two corners if the cross product points against the corners' normals, so callers may
  // list them in either direction.
  auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  };
  // A row holds segments + 1 vertices because of the doubled seam: with 8 segments, at(2, 3) is 2
  // * 9 + 3 = 21.
  auto at = [segments](int r, int a) { return static_cast<std::uint32_t>(r * (segments + 1) + a); };
  for (int r = 0; r < rings; ++r) {
    for (int a = 0; a < segments; ++a) {
      // The quads at the poles close to one triangle each.
      if (r > 0) triangle(at(r, a), at(r, a + 1), at(r + 1, a + 1));
      // In the top row both r + 1 corners lie on the pole, so this triangle would have no area.
      if (r + 1 < rings) triangle(at(r, a), at(r + 1, a + 1), at(r + 1, a));
    }
  }
  return Build(std::move(name), std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> GroundStrip(const std::vector<StripPoint>& line, float width, float vStep, std::string name) {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const StripPoint& p = line[k];
    // Up crossed with a heading along +z gives +x, the right side. The heading's length doesn't
    // matter, but it needs a horizontal part to give a side at all.
    const Vector3 right = vec3::Normalize(glm::cross(vec3::kUp, Vector3(p.heading.x, 0.0f, p.heading.z)));
    vertices.push_back(p.centre - right * (width * 0.5f));
    vertices.push_back(p.centre + right * (width * 0.5f));
    normals.insert(normals.end(), 2, vec3::kUp);
    const float v = static_cast<float>(k) * vStep;
    uv.push_back({0.0f, v});
    uv.push_back({1.0f, v});
    // The first point has no pair behind it to join. At k = 1 the indices below are l0 = 0, r0 =
    // 1, l1 = 2 and r1 = 3.
    if (k == 0) continue;
    // Clockwise seen from above: left ahead, right ahead, right behind, left behind.
    const std::uint32_t l0 = static_cast<std::uint32_t>(2 * (k - 1)), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    triangles.insert(triangles.end(), {l1, r1, r0, l1, r0, l0});
  }
  return Build(std::move(name), std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

}  // namespace vz::meshgen
