#include "interface/effects/FPSDisplay.h"

#include <cmath>
#include <string>

#include "platform/time/time.h"
#include "platform/ui/text.h"

// Frames are counted against real time: a paused or slowed game still draws its frames.
void FPSDisplay::Update() {
  frameCount += 1;
  time += vz::Time::unscaledDeltaTime();
  if (time < pollingTime) return;
  // nearbyint rounds halves to the even neighbour (the default rounding mode).
  const long fps = std::lrint(std::nearbyint(static_cast<float>(frameCount) / time));
  if (fpsText) fpsText->text = std::to_string(fps) + " FPS";
  frameCount = 0;
  time -= pollingTime;  // the remainder counts toward the next period
}
