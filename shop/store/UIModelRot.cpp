/*
 * Adds yaw scaled by frame time, about 0.83 degrees per frame at 60 frames a second.
 */
#include "shop/store/UIModelRot.h"

#include "platform/core/transform.h"
#include "platform/time/time.h"

void UIModelRot::Update() { transform().Rotate({0, kDegreesPerSecond * vz::Time::deltaTime(), 0}); }
