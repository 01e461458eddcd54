#pragma once
// A trail behind a moving object: while emitting, the object's position is recorded
// each frame (a new point once it has moved `minVertexDistance`), and points older than
// `time` seconds (scaled time) fall away. Width and colour run from the start values at
// the object to the end values at the oldest point.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/material.h"

namespace vz {

class TrailRenderer : public Component {
 public:
  ~TrailRenderer() override;

  float time = 0.5f;
  float startWidth = 0.5f;
  float endWidth = 0.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  std::shared_ptr<Material> sharedMaterial;  // null: an unlit, alpha-blended white

  // Drops every recorded point; a trail that is still emitting starts again from here.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  // The recorded points, oldest first; the last one is at the object while emitting.
  struct Point {
    Vector3 position;
    float birth;
  };
  const std::vector<Point>& points() const { return points_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <class>
  friend class RenderList;
  std::vector<Point> points_;  // oldest first
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
