/*
 * Starts one endless yoyo scale tween, kHalfPeriod seconds in each direction.
 */
#include "interface/effects/TapToPlay.h"

#include "platform/motion/tween/shortcuts.h"

void TapToPlay::Start() {
  vz::DOScale(transform(), vz::Vector3(kScale, kScale, 0.0f), kHalfPeriod).SetLoops(-1, vz::LoopType::Yoyo);
}
