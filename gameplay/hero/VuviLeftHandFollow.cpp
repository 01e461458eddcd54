/*
 * Keeps the left attach point on its hand and spinning, by handing its own fields to hand_attach
 * at each physics step. The cap is read at the start step and again whenever the hammer scale
 * changes.
 */
#include "gameplay/hero/VuviLeftHandFollow.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/hero/HandAttachSpin.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

void VuviLeftHandFollow::Start() {
  _cam = vz::Camera::main();
  SetMaxSpeed();
  ZervEvents::OnHammerScaleChanged.Add(this, &VuviLeftHandFollow::SetMaxSpeed);
}

void VuviLeftHandFollow::OnDisable() {
  ZervEvents::OnHammerScaleChanged.Remove(this, &VuviLeftHandFollow::SetMaxSpeed);
}

void VuviLeftHandFollow::SetMaxSpeed() {
  // The present cap is also the fallback, so a failed lookup leaves the last good value in place.
  maxRotationSpeed = hand_attach::SpinCap(_s, maxRotationSpeed, "VuviLeftHandFollow");
}

void VuviLeftHandFollow::FixedUpdate() {
  hand_attach::FollowAndSpin(transform(), leftHandTargetTr.get(), currentRotationSpeed, maxRotationSpeed, incSpeed,
                             _isRotating, vz::Time::unscaledDeltaTime());
}
