/*
 * Passes vibration requests on unchanged after reading the global switch on each call, and accepts
 * impact requests without acting on them.
 */
#include "gameplay/feedback/Brumel.h"

#include "gameplay/core/Globals.h"
#include "platform/input/haptics.h"

namespace Brumel {

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
  if (!Globals::isVibrationEnable) return;
  vz::Haptics::Vibrate(milliseconds, amplitude, cancel);
}

}  // namespace Brumel

namespace BrumelPlugin {

void BrumelManager::Impact(ImpactFeedback) {}

}  // namespace BrumelPlugin
