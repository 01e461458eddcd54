#pragma once
// The device's vibrator: SDL rumble on a game controller or haptic device when there is
// one, else nothing. Every request is recorded, device or not, so tests can read it.
#include <optional>

namespace vz {

struct HapticRequest {
  long long milliseconds = 0;
  int amplitude = 0;       // 1..255, 255 the strongest
  bool cancel = false;     // a running vibration was to be cancelled first
  bool delivered = false;  // a device took it
};

class Haptics {
 public:
  // Amplitudes outside 1..255 are clamped (logged); a duration below 1 ms is refused.
  static void Vibrate(long long milliseconds, int amplitude, bool cancel);

  static std::optional<HapticRequest> LastRequest();
  static int requestCount();
  static void ClearRecord();

  // Devices are looked for at the first request unless switched off (headless runs,
  // tests): then requests are only recorded.
  static void set_useDevices(bool on);
  static bool hasDevice();
  static void Shutdown();
};

}  // namespace vz
