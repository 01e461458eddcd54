/*
 * Accumulates a phase each frame and uses its absolute sine as the scale, so one beat lasts π /
 * scaleSpeed seconds.
 */
#include "interface/tutorial/TapPlay.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/time/time.h"

void TapPlay::OnEnable() { StartCoroutine(swipeMove()); }

vz::Routine TapPlay::swipeMove() {
  float c = 0.0f;
  while (true) {
    c += scaleSpeed * vz::Time::deltaTime();
    const float s = 1.0f + scaleFactor * kPulseUnit * std::abs(std::sin(c));
    transform().set_localScale({s, s, s});
    co_await vz::next_frame();
  }
}
