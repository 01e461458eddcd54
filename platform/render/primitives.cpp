// The built-in shapes, in the sizes the engine convention gives them.
#include <array>
#include <cmath>

#include "platform/render/mesh.h"

namespace vz {
namespace {

constexpr int kSegments = 24;  // around the y axis
// Spheres and capsules are most of a frame's triangles and a software rasteriser shades
// their vertices on the drawing thread: 16 around and 12 from pole to pole keep the
// outline of a ball 100 pixels across within half a pixel of a circle, and the light is
// smooth across faces.
constexpr int kRoundSegments = 16;
constexpr int kRings = 12;

struct MeshBuilder {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // Winds the triangle clockwise seen from the side its normals face; one with no area
  // (at a pole) is left out.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (glm::dot(face, face) == 0.0f) return;
    if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // Corners in order around the quad.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<Mesh> Build(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->set_vertices(std::move(positions));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uvs));
    mesh->set_triangles(std::move(indices));
    return mesh;
  }
};

std::shared_ptr<Mesh> Cube() {
  MeshBuilder b;
  const std::array<Vector3, 6> normals{vec3::kRight, vec3::kLeft, vec3::kUp, vec3::kDown, vec3::kForward, vec3::kBack};
  for (const Vector3& n : normals) {
    // Two axes spanning the face.
    Vector3 u = std::fabs(n.y) > 0.5f ? vec3::kRight : vec3::kUp;
    // The choice of u keeps it at right angles to n, so the cross product has unit length. Every
    // face adds four vertices of its own, 24 in all, because a shared corner could not hold three
    // flat normals.
    Vector3 v = glm::cross(n, u);
    Vector3 c = n * 0.5f;
    std::uint32_t i0 = b.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
    std::uint32_t i1 = b.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
    std::uint32_t i2 = b.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
    std::uint32_t i3 = b.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
  }
  return b.Build("Cube");
}

// Gives a unit vector that serves as both normal and direction from the centre. Latitude -pi/2 is
// the south pole (0, -1, 0), and latitude 0 with longitude 0 is (1, 0, 0).
Vector3 OnSphere(float latitude, float longitude) {
  return {std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
}

// Rings of vertices from the south pole up; each ring has kRoundSegments + 1 vertices (the
// seam is doubled for its texture coordinates). `lift` moves a ring along y by its
// hemisphere (the capsule's straight part).
void LatitudeRings(MeshBuilder& b, const std::vector<float>& latitudes, const std::vector<float>& lifts, float radius,
                   float height) {
  const int ringSize = kRoundSegments + 1;
  for (std::size_t r = 0; r < latitudes.size(); ++r) {
    for (int s = 0; s <= kRoundSegments; ++s) {
      float lon = 2.0f * mathf::kPi * static_cast<float>(s) / kRoundSegments;
      Vector3 n = OnSphere(latitudes[r], lon);
      Vector3 p = n * radius + Vector3(0, lifts[r], 0);
      b.Add(p, n, {static_cast<float>(s) / kRoundSegments, (p.y + height * 0.5f) / height});
    }
  }
  for (std::size_t r = 0; r + 1 < latitudes.size(); ++r) {
    for (int s = 0; s < kRoundSegments; ++s) {
      auto at = [&](std::size_t ring, int seg) { return static_cast<std::uint32_t>(ring * ringSize + seg); };
      b.Quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
    }
  }
}

std::shared_ptr<Mesh> Sphere() {
  MeshBuilder b;
  std::vector<float> lat, lift;
  // Makes 17 rings, with ring 8 on the equator. The pole rings hold 25 vertices in practically one
  // place, so one triangle of each quad there has almost no area.
  for (int r = 0; r <= kRings; ++r) {
    lat.push_back(-mathf::kPi / 2 + mathf::kPi * static_cast<float>(r) / kRings);
    lift.push_back(0.0f);
  }
  LatitudeRings(b, lat, lift, 0.5f, 1.0f);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
  MeshBuilder b;
  std::vector<float> lat, lift;
  const int half = kRings / 2;
  for (int r = 0; r <= half; ++r) {  // lower cap, equator included
    lat.push_back(-mathf::kPi / 2 + mathf::kPi * static_cast<float>(r) / kRings);
    lift.push_back(-0.5f);
  }
  // The equator appears in both loops, once lowered and once raised by 0.5. The quads joining
  // these two rings form the straight side of length 1, which with two caps of radius 0.5 makes a
  // height of 2.
  for (int r = half; r <= kRings; ++r) {  // upper cap, from its own equator
    lat.push_back(-mathf::kPi / 2 + mathf::kPi * static_cast<float>(r) / kRings);
    lift.push_back(0.5f);
  }
  LatitudeRings(b, lat, lift, 0.5f, 2.0f);
  return b.Build("Capsule");
}

// The disc has its own rim vertices, so the cylinder's edge stays sharp: the side's normals point
// outward and these point along the axis.
void Disc(MeshBuilder& b, float y, const Vector3& normal) {
  std::uint32_t centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
  std::vector<std::uint32_t> rim;
  for (int s = 0; s <= kSegments; ++s) {
    float a = 2.0f * mathf::kPi * static_cast<float>(s) / kSegments;
    Vector3 p{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
    // The rim lies within 0.5 of the axis, so adding 0.5 maps the disc onto texture coordinates
    // from 0 to 1.
    rim.push_back(b.Add(p, normal, {0.5f + p.x, 0.5f + p.z}));
  }
  for (int s = 0; s < kSegments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
}

std::shared_ptr<Mesh> Cylinder() {
  MeshBuilder b;
  for (int s = 0; s <= kSegments; ++s) {
    float a = 2.0f * mathf::kPi * static_cast<float>(s) / kSegments;
    Vector3 n{std::cos(a), 0, std::sin(a)};
    float u = static_cast<float>(s) / kSegments;
    b.Add(n * 0.5f + Vector3(0, -1, 0), n, {u, 0});
    b.Add(n * 0.5f + Vector3(0, 1, 0), n, {u, 1});
  }
  for (int s = 0; s < kSegments; ++s) {
    auto i = static_cast<std::uint32_t>(s * 2);
    // Bottom vertices have even numbers and top ones odd, so the first quad is 0, 1, 3, 2, in
    // order around its outline. This numbering needs the side to be added before the discs.
    b.Quad(i, i + 1, i + 3, i + 2);
  }
  Disc(b, 1.0f, vec3::kUp);
  Disc(b, -1.0f, vec3::kDown);
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
  MeshBuilder b;
  std::uint32_t a = b.Add({-5, 0, -5}, vec3::kUp, {0, 0});
  std::uint32_t c = b.Add({5, 0, -5}, vec3::kUp, {1, 0});
  std::uint32_t d = b.Add({5, 0, 5}, vec3::kUp, {1, 1});
  std::uint32_t e = b.Add({-5, 0, 5}, vec3::kUp, {0, 1});
  b.Quad(a, c, d, e);
  return b.Build("Plane");
}

// A unit square in the xy plane whose normals face vec3::kBack.
std::shared_ptr<Mesh> Quad() {
  MeshBuilder b;
  std::uint32_t a = b.Add({-0.5f, -0.5f, 0}, vec3::kBack, {0, 0});
  std::uint32_t c = b.Add({0.5f, -0.5f, 0}, vec3::kBack, {1, 0});
  std::uint32_t d = b.Add({0.5f, 0.5f, 0}, vec3::kBack, {1, 1});
  std::uint32_t e = b.Add({-0.5f, 0.5f, 0}, vec3::kBack, {0, 1});
  b.Quad(a, c, d, e);
  return b.Build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Cube: return Cube();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
  }
  // Reached only by a value outside the listed shapes, which gets a cube.
  return Cube();
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  // Each shape is built on first request and kept until the program ends. Callers get the same
  // object, so a change to it reaches every user, whereas CreatePrimitive returns a fresh mesh.
  // The type is the index, so a new shape needs a larger array.
  static std::array<std::shared_ptr<Mesh>, 6> shared;
  auto& slot = shared[static_cast<std::size_t>(type)];
  if (!slot) slot = CreatePrimitive(type);
  return slot;
}

}  // namespace vz
