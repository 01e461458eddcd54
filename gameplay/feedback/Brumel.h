#pragma once
// The two roads to the device's vibrator. Vibrate obeys the game's vibration switch;
// Impact does nothing on this platform (callers still say what they mean).
#include <cstdint>

namespace Brumel {

struct Vibration {
  // `amplitude` 1..255; with `cancel` a running vibration stops first.
  static void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel);
};

}  // namespace Brumel

namespace BrumelPlugin {

enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };

struct BrumelManager {
  static void Impact(ImpactFeedback feedback);
};

}  // namespace BrumelPlugin
