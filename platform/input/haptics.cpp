/*
 * Passes a vibration request to a rumble device if one can be opened, and records it either way. A
 * request is checked, delivered, then stored with its outcome. The shared state is a
 * function-local static, so it is built on first use, even during static initialisation.
 */
#include "platform/input/haptics.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/input/rumble_device.h"

namespace vz {
namespace {

struct HapticsState {
  bool useDevices = true;
  bool searched = false;  // looked for a device since the last one went away
  std::unique_ptr<haptics::RumbleDevice> device;
  std::optional<HapticRequest> last;
  int count = 0;
};

HapticsState& S() {
  static HapticsState state;
  return state;
}

// Only the record is cleared; the open device and the on/off switch survive a reset.
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "haptics", [] { Haptics::ClearRecord(); });

// The open device, looking for one once after start-up or after the last was unplugged.
haptics::RumbleDevice* Device() {
  HapticsState& s = S();
  if (!s.useDevices) return nullptr;
  if (s.device && !s.device->attached()) {
    s.device.reset();
    s.searched = false;
  }
  if (!s.device && !s.searched) {
    // Set before opening, so a failed search is not repeated on each request.
    s.searched = true;
    s.device = haptics::OpenRumbleDevice();
  }
  return s.device.get();
}

int CheckedAmplitude(int amplitude) {
  const int clamped = std::clamp(amplitude, 1, 255);
  if (clamped != amplitude) {
    LogWarning("Haptics.Vibrate: amplitude " + std::to_string(amplitude) + " outside 1..255, using " +
               std::to_string(clamped));
  }
  return clamped;
}

bool Deliver(const HapticRequest& request) {
  haptics::RumbleDevice* device = Device();
  if (!device) return false;
  if (request.cancel) device->Stop();
  // Without the cap, 4294967296 ms would wrap to 0 in the 32-bit cast.
  const auto ms = static_cast<std::uint32_t>(std::min<long long>(request.milliseconds, UINT32_MAX));
  return device->Play(ms, static_cast<float>(request.amplitude) / 255.0f);
}

}  // namespace

void Haptics::Vibrate(long long milliseconds, int amplitude, bool cancel) {
  // A refused request leaves the last record and the count as they were.
  if (milliseconds < 1) {
    LogError("Haptics.Vibrate: duration " + std::to_string(milliseconds) + " ms refused (at least 1 ms)");
    return;
  }
  HapticRequest request{milliseconds, CheckedAmplitude(amplitude), cancel, false};
  request.delivered = Deliver(request);
  S().last = request;
  ++S().count;
}

std::optional<HapticRequest> Haptics::LastRequest() { return S().last; }
int Haptics::requestCount() { return S().count; }

void Haptics::ClearRecord() {
  S().last.reset();
  S().count = 0;
}

void Haptics::set_useDevices(bool on) {
  S().useDevices = on;
  if (!on) Shutdown();
}

// May itself open a device, since it goes through the same search as a request.
bool Haptics::hasDevice() { return Device() != nullptr; }

void Haptics::Shutdown() {
  // The device is released before the subsystems it was opened from are closed.
  S().device.reset();
  S().searched = false;
  haptics::CloseRumbleSubsystems();
}

namespace haptics {

void DeviceAdded() {
  if (!S().device) S().searched = false;
}

}  // namespace haptics
}  // namespace vz
