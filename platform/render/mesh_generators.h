#pragma once
// Meshes made to measure, beside the fixed built-in shapes of Mesh::Primitive. Each call
// builds a new mesh; a caller that draws many copies keeps one and shares it. Front faces
// wind clockwise around normals that point out, as the built-in shapes' do.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/mesh.h"

namespace vz::meshgen {

// Two pyramids base to base: `sides` rim corners (fewer than 3 count as 3) on a circle of
// diameter 1 around y, the first on +x, the tips at y = +-0.5. Every face is flat: its
// corners carry its own normal.
std::shared_ptr<Mesh> Bipyramid(int sides, std::string name = "Bipyramid");

// A sphere of diameter 1: `segments` around y (3 at least), `rings` from pole to pole (2 at
// least), with smooth normals and texture coordinates (u around, v upward).
std::shared_ptr<Mesh> Sphere(int segments, int rings, std::string name = "Sphere");

// A point of a strip's centre line, and the way the strip runs there.
struct StripPoint {
  Vector3 centre;
  Vector3 heading;
};

// A flat strip facing up along its centre line: `width` across each point's heading (its
// horizontal part), u from 0 on the left to 1 on the right, and v growing by `vStep` a
// point. A line of fewer than two points makes no triangles.
std::shared_ptr<Mesh> GroundStrip(const std::vector<StripPoint>& line, float width, float vStep,
                                  std::string name = "Ground Strip");

}  // namespace vz::meshgen
