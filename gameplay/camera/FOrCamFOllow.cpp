/*
 * Rewrites the world position each frame, so a parent's motion survives only in x.
 */
#include "gameplay/camera/FOrCamFOllow.h"

#include "platform/core/transform.h"

void FOrCamFOllow::Update() {
  vz::Transform& t = transform();
  t.set_position(vz::Vector3(t.position().x, y, 0.0f));
}
