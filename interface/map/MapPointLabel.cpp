/*
 * Projects the target into screen space, then uses the resulting depth both to hide the label and
 * to size it.
 */
#include "interface/map/MapPointLabel.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"

void MapPointLabel::LateUpdate() {
  if (!target || !view || !view->isActiveAndEnabled()) return;
  const vz::Vector3 screen = view->WorldToScreenPoint(target->position() + offset);
  if (screen.z <= view->nearClipPlane) {
    // Zero scale hides the label while the component stays active, so a later frame can show it
    // again.
    transform().set_localScale(vz::vec3::kZero);
    return;
  }
  transform().set_position(vz::Vector3(screen.x, screen.y, 0.0f));
  // With the defaults, depth 24 gives 0.5, while depth 6 gives 2 and is held at 1.15.
  const float s = vz::mathf::Clamp(referenceDistance / screen.z, minScale, maxScale);
  transform().set_localScale(vz::Vector3(s, s, 1.0f));
}
