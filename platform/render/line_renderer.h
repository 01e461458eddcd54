#pragma once
// A line through points, drawn as a band of a given width that turns to face the camera.
// Width and colour run from the start values at the first point to the end values at
// the last, by length along the line.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/material.h"

namespace vz {

class LineRenderer : public Component {
 public:
  ~LineRenderer() override;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void set_positionCount(int count);                     // new points start at the origin
  void SetPosition(int index, const Vector3& position);  // out of range: logged, ignored
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;  // else the points are in this object's space
  bool loop = false;          // join the last point back to the first
  // Null: an unlit, alpha-blended white.
  std::shared_ptr<Material> sharedMaterial;

  // The points in world space, the loop closed.
  std::vector<Vector3> WorldPoints() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class RenderList;
  std::vector<Vector3> positions_;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
