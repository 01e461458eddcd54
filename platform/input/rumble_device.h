#pragma once
// The first SDL game controller with rumble, else the first haptic device that rumbles.
#include <cstdint>
#include <memory>

namespace vz::haptics {

class RumbleDevice {
 public:
  virtual ~RumbleDevice() = default;
  virtual bool attached() const = 0;
  // `strength` 0..1.
  virtual bool Play(std::uint32_t milliseconds, float strength) = 0;
  virtual void Stop() = 0;
};

// Starts SDL's controller and haptic subsystems on first use; nullptr when no device.
std::unique_ptr<RumbleDevice> OpenRumbleDevice();
void CloseRumbleSubsystems();
// A controller was plugged in: the next request looks for a device again.
void DeviceAdded();

}  // namespace vz::haptics
