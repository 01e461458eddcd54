#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"

namespace vz {

TrailRenderer::~TrailRenderer() { RenderRegistry::Get().trails.Remove(this, registrySlot_); }

void TrailRenderer::OnEnable() {
  Renderer::Install();
  points_.clear();
  RenderRegistry::Get().trails.Add(this, registrySlot_);
}

void TrailRenderer::OnDisable() { RenderRegistry::Get().trails.Remove(this, registrySlot_); }

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  std::erase_if(points_, [&](const Point& p) { return now - p.birth > time; });
  if (!emitting) return;
  const Vector3 here = transform().position();
  // The newest point follows the object until it has moved far enough to leave a point
  // behind, so the trail always reaches the object.
  if (points_.size() >= 2 &&
      vec3::Distance(points_[points_.size() - 2].position, here) < std::max(minVertexDistance, 1e-4f)) {
    points_.back() = {here, now};
    return;
  }
  points_.push_back({here, now});
}

}  // namespace vz
