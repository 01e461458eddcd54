/*
 * Stores the points of a line and hands them out in world space, while the registry lists the line
 * as long as it is enabled.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"

namespace vz {

LineRenderer::~LineRenderer() { RenderRegistry::Get().lines.Remove(this, registrySlot_); }

void LineRenderer::OnEnable() {
  Renderer::Install();
  RenderRegistry::Get().lines.Add(this, registrySlot_);
}

void LineRenderer::OnDisable() { RenderRegistry::Get().lines.Remove(this, registrySlot_); }

void LineRenderer::set_positionCount(int count) {
  // Existing points keep their values; a negative count empties the line.
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  // Setting a point never grows the line, so the count has to be set first.
  if (index < 0 || index >= positionCount()) {
    LogError("LineRenderer on \"" + gameObject().name() + "\": SetPosition(" + std::to_string(index) +
             ") outside its " + std::to_string(positionCount()) + " points");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> points = positions_;
  if (!useWorldSpace) {
    const Matrix4x4& m = transform().localToWorldMatrix();
    for (Vector3& p : points) p = Vector3(m * Vector4(p, 1.0f));
  }
  // Closed after the transform, so the copied point is already in world space: A, B, C becomes A,
  // B, C, A. Two points stay open, as closing them would only retrace the segment.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

}  // namespace vz
