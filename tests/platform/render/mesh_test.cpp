// The built-in shapes: their sizes, and front faces that wind clockwise around normals
// pointing out, so back-face culling keeps the outside.
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "tests/platform/render/mesh_checks.h"

namespace vz {
namespace {

TEST(MeshTest, PrimitivesHaveTheConventionalSizes) {
  const struct {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Capsule, {1, 2, 1}},
      {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    Extent e = ExtentOf(*Mesh::Primitive(c.type));
    Vector3 size = e.max - e.min;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], 1e-4f) << static_cast<int>(c.type);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e.min[axis] + e.max[axis], 0.0f, 1e-4f) << "centred";
  }
}

TEST(MeshTest, PrimitiveTrianglesWindClockwiseAroundOutwardNormals) {
  for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                             PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
    const Mesh& m = *Mesh::Primitive(type);
    ASSERT_EQ(m.normals().size(), m.vertices().size());
    ASSERT_EQ(m.uv().size(), m.vertices().size());
    const auto tris = m.GetTriangles(0);
    ASSERT_FALSE(tris.empty());
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      const Vector3 &a = m.vertices()[tris[i]], &b = m.vertices()[tris[i + 1]], &c = m.vertices()[tris[i + 2]];
      Vector3 face = glm::cross(b - a, c - a);
      if (vec3::Magnitude(face) < 1e-7f) continue;  // the poles' slivers
      Vector3 n = m.normals()[tris[i]] + m.normals()[tris[i + 1]] + m.normals()[tris[i + 2]];
      EXPECT_GT(glm::dot(face, n), 0.0f) << "type " << static_cast<int>(type) << " triangle " << i / 3;
      // Outward: the normal points away from the shape's centre (the plane and quad face up and back).
      if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
        EXPECT_GT(glm::dot(n, a + b + c), 0.0f) << "type " << static_cast<int>(type);
      }
    }
  }
}

TEST(MeshTest, RecalculatedNormalsFaceTheClockwiseSide) {
  Mesh m;
  // Clockwise as seen from -z (a camera looking along +z): the face looks back at it.
  m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m.set_triangles({0, 1, 2});
  m.RecalculateNormals();
  for (const Vector3& n : m.normals()) EXPECT_NEAR(glm::distance(n, vec3::kBack), 0.0f, 1e-6f);
}

TEST(MeshTest, EditsBumpTheVersionAndTrianglesComeInThrees) {
  Mesh m;
  auto v0 = m.version();
  m.SetTriangles({0, 1, 2, 3, 4}, 1);
  EXPECT_GT(m.version(), v0);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetTriangles(1).size(), 3u);
  EXPECT_TRUE(m.GetTriangles(5).empty());
  EXPECT_EQ(m.indexCount(), 3u);
}

}  // namespace
}  // namespace vz
