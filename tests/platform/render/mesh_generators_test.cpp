// The meshes made to measure: closed solids whose front faces wind clockwise around normals
// that point out, in the sizes asked for, and a ground strip that faces up, as wide as
// asked across the way it runs.
#include "platform/render/mesh_generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "tests/platform/render/mesh_checks.h"

namespace vz {
namespace {

using Key = std::tuple<long, long, long>;

Key KeyOf(const Vector3& p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// Every edge, by where its ends stand, borne once each way: no holes, no flaps, and
// neighbours that wind alike. Corners doubled for flat faces or a seam count as one.
std::string OpenEdges(const Mesh& m) {
  std::map<std::pair<Key, Key>, int> edges;
  for (const Triangle& t : TrianglesOf(m)) {
    for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) ++edges[{KeyOf(p), KeyOf(q)}];
  }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) ++open;
  }
  return open == 0 ? "" : std::to_string(open) + " of " + std::to_string(edges.size()) + " edges open";
}

// Clockwise around its normals, which point away from the centre.
void ExpectOutwardFronts(const Mesh& m, const std::string& what) {
  ASSERT_EQ(m.normals().size(), m.vertices().size()) << what;
  for (const Triangle& t : TrianglesOf(m)) {
    EXPECT_GT(glm::dot(t.face(), t.normal), 0.0f) << what;
    EXPECT_GT(glm::dot(t.normal, t.a + t.b + t.c), 0.0f) << what;
  }
}

void ExpectSize(const Mesh& m, const Vector3& size, const std::string& what) {
  const Extent e = ExtentOf(m);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e.max[axis] - e.min[axis], size[axis], 1e-4f) << what;
}

TEST(MeshGeneratorsTest, BipyramidsAreClosedWithFlatOutwardFaces) {
  const struct {
    int sides, built;  // asked for, and what comes
    float width, depth;
  } cases[] = {{3, 3, 0.75f, 0.866f}, {4, 4, 1.0f, 1.0f}, {6, 6, 1.0f, 0.866f}, {1, 3, 0.75f, 0.866f}};
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.sides) + " sides";
    const std::shared_ptr<Mesh> m = meshgen::Bipyramid(c.sides);
    EXPECT_EQ(TrianglesOf(*m).size(), static_cast<std::size_t>(2 * c.built)) << what;
    EXPECT_EQ(OpenEdges(*m), "") << what;
    ExpectOutwardFronts(*m, what);
    ExpectSize(*m, {c.width, 1.0f, c.depth}, what);
    for (const Triangle& t : TrianglesOf(*m)) {
      // Flat: each corner carries the face's own normal.
      EXPECT_NEAR(glm::length(glm::cross(t.normal, t.face())), 0.0f, 1e-5f) << what;
    }
    for (const Vector3& v : m->vertices()) {
      if (v.y == 0.0f) {
        EXPECT_NEAR(std::hypot(v.x, v.z), 0.5f, 1e-6f) << what << ": the rim";
      }
    }
  }
}

TEST(MeshGeneratorsTest, SpheresAreClosedWithSmoothOutwardNormals) {
  const struct { int segments, rings; } cases[] = {{10, 7}, {16, 12}, {3, 2}};
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.segments) + " x " + std::to_string(c.rings);
    const std::shared_ptr<Mesh> m = meshgen::Sphere(c.segments, c.rings);
    // A quad between each pair of rings, one triangle at each pole.
    EXPECT_EQ(TrianglesOf(*m).size(), static_cast<std::size_t>(2 * c.segments * (c.rings - 1))) << what;
    EXPECT_EQ(OpenEdges(*m), "") << what;
    ExpectOutwardFronts(*m, what);
    EXPECT_NEAR(ExtentOf(*m).max.y - ExtentOf(*m).min.y, 1.0f, 1e-4f) << what;
    ASSERT_EQ(m->uv().size(), m->vertices().size()) << what;
    for (std::size_t i = 0; i < m->vertices().size(); ++i) {
      // Smooth: the normal is the way from the centre.
      EXPECT_NEAR(glm::distance(m->normals()[i], m->vertices()[i] * 2.0f), 0.0f, 1e-5f) << what;
    }
  }
}

TEST(MeshGeneratorsTest, GroundStripsFaceUpAcrossTheirHeading) {
  // A quarter turn from +z to +x, its last heading tilted: the strip still lies flat.
  std::vector<meshgen::StripPoint> line;
  for (int k = 0; k <= 8; ++k) {
    const float a = mathf::kPi / 2 * static_cast<float>(k) / 8;
    line.push_back({{4 - 4 * std::cos(a), 0.2f, 4 * std::sin(a)}, {std::sin(a), k == 8 ? 0.7f : 0.0f, std::cos(a)}});
  }
  const std::shared_ptr<Mesh> m = meshgen::GroundStrip(line, 1.5f, 0.25f);
  ASSERT_EQ(m->vertices().size(), 2 * line.size());
  EXPECT_EQ(TrianglesOf(*m).size(), 2 * (line.size() - 1));
  for (const Triangle& t : TrianglesOf(*m)) EXPECT_GT(glm::dot(t.face(), vec3::kUp), 0.0f) << "clockwise from above";
  for (const Vector3& n : m->normals()) EXPECT_EQ(n, vec3::kUp);
  for (std::size_t k = 0; k < line.size(); ++k) {
    const Vector3 left = m->vertices()[2 * k], right = m->vertices()[2 * k + 1];
    const Vector3 heading = vec3::Normalize(Vector3(line[k].heading.x, 0, line[k].heading.z));
    EXPECT_NEAR(glm::distance(left, right), 1.5f, 1e-5f) << "point " << k;
    EXPECT_NEAR(glm::distance((left + right) * 0.5f, line[k].centre), 0.0f, 1e-5f) << "point " << k;
    EXPECT_NEAR(glm::dot(right - left, heading), 0.0f, 1e-5f) << "point " << k;
    // The engine's frame is left-handed: right is up crossed with ahead.
    EXPECT_GT(glm::dot(right - left, glm::cross(vec3::kUp, heading)), 0.0f) << "point " << k;
    EXPECT_EQ(m->uv()[2 * k], Vector2(0.0f, 0.25f * static_cast<float>(k)));
    EXPECT_EQ(m->uv()[2 * k + 1], Vector2(1.0f, 0.25f * static_cast<float>(k)));
  }
  EXPECT_TRUE(meshgen::GroundStrip({line[0]}, 1.5f, 0.25f)->triangles().empty()) << "one point: no strip";
}

}  // namespace
}  // namespace vz
