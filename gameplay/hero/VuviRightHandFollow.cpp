/*
 * Drives the right attach point through the shared hand_attach step, with the speed kept here
 * between steps. A change of hammer scale replaces the cap but not the current speed, which climbs
 * to a higher cap gradually.
 */
#include "gameplay/hero/VuviRightHandFollow.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/hero/HandAttachSpin.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

void VuviRightHandFollow::Start() {
  _cam = vz::Camera::main();
  SetMaxSpeed();
  ZervEvents::OnHammerScaleChanged.Add(this, &VuviRightHandFollow::SetMaxSpeed);
}

void VuviRightHandFollow::OnDisable() {
  ZervEvents::OnHammerScaleChanged.Remove(this, &VuviRightHandFollow::SetMaxSpeed);
}

void VuviRightHandFollow::SetMaxSpeed() {
  maxRotationSpeed = hand_attach::SpinCap(_s, maxRotationSpeed, "VuviRightHandFollow");
}

void VuviRightHandFollow::FixedUpdate() {
  // With the default fields and a frame time of 0.02 s, each step adds 10 degrees per second, so
  // the cap of 360 is reached after 36 steps.
  hand_attach::FollowAndSpin(transform(), rightHandTargetTr.get(), currentRotationSpeed, maxRotationSpeed, incSpeed,
                             isRotating, vz::Time::unscaledDeltaTime());
}
