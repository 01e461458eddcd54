#pragma once
// Geometry rebuilt every frame for each camera: camera-facing bands for lines and
// trails, and quads for particles. Plain CPU work; internal to platform/render.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/material.h"

namespace vz {

class LineRenderer;
class TrailRenderer;
class ParticleSystem;

struct Vertex3D {
  Vector3 position;
  Vector2 uv;
  std::uint8_t rgba[4];
};

struct DynamicDraw {
  std::shared_ptr<Material> material;
  std::uint32_t firstIndex;
  std::uint32_t indexCount;
};

// The camera the geometry faces.
struct ViewBasis {
  Vector3 eye;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
};

class DynamicGeometry {
 public:
  void Clear();
  void AddLine(const LineRenderer& line, const ViewBasis& view);
  void AddTrail(const TrailRenderer& trail, const ViewBasis& view, float now);
  void AddParticles(const ParticleSystem& system, const ViewBasis& view);

  const std::vector<Vertex3D>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DynamicDraw>& draws() const { return draws_; }

  // The materials used when a component has none.
  static std::shared_ptr<Material> DefaultLineMaterial();
  static std::shared_ptr<Material> DefaultParticleMaterial();

 private:
  struct StripPoint {
    Vector3 position;
    float width;
    Color color;
    float u;
  };
  void AddStrip(const std::vector<StripPoint>& points, const ViewBasis& view, std::shared_ptr<Material> material);
  void BeginDraw(std::shared_ptr<Material> material);
  std::uint32_t Push(const Vector3& p, const Vector2& uv, const Color& c);
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  std::vector<Vertex3D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DynamicDraw> draws_;
};

}  // namespace vz
