/*
 * Finds a device that can rumble through SDL and wraps it behind one interface. Opening starts the
 * subsystems once, tries game controllers, and falls back to haptic devices. Each wrapper owns its
 * SDL handle and closes it on destruction, so a device must be destroyed before the subsystems are
 * shut down.
 */
#include "platform/input/rumble_device.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace vz::haptics {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

class ControllerRumble final : public RumbleDevice {
 public:
  explicit ControllerRumble(SDL_GameController* controller) : controller_(controller) {}
  ~ControllerRumble() override { SDL_GameControllerClose(controller_); }
  bool attached() const override { return SDL_GameControllerGetAttached(controller_); }
  bool Play(std::uint32_t milliseconds, float strength) override {
    // Maps 0..1 onto the 16-bit motor range: 0.2 gives 13107 and 1 gives 65535. Both motors get
    // the same value, and a strength above 1 wouldn't fit.
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    return SDL_GameControllerRumble(controller_, motor, motor, milliseconds) == 0;
  }
  // Zero strength on both motors replaces the running rumble, which ends it.
  void Stop() override { SDL_GameControllerRumble(controller_, 0, 0, 0); }

 private:
  SDL_GameController* controller_;
};

class HapticRumble final : public RumbleDevice {
 public:
  explicit HapticRumble(SDL_Haptic* haptic) : haptic_(haptic) {}
  ~HapticRumble() override { SDL_HapticClose(haptic_); }
  // Reports itself attached unconditionally, so the check that drops an unplugged controller never
  // drops this kind; it stays until shut down.
  bool attached() const override { return true; }
  bool Play(std::uint32_t milliseconds, float strength) override {
    return SDL_HapticRumblePlay(haptic_, strength, milliseconds) == 0;
  }
  void Stop() override { SDL_HapticRumbleStop(haptic_); }

 private:
  SDL_Haptic* haptic_;
};

bool& SubsystemsUp() {
  static bool up = false;
  return up;
}

bool StartSubsystems() {
  // SDL counts subsystem starts, so starting only once keeps the single quit in
  // CloseRumbleSubsystems balanced.
  if (SubsystemsUp()) return true;
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    LogVerbose(std::string("haptics: no controller or haptic support: ") + SDL_GetError());
    // The flag stays false on failure, so a later open tries again.
    return false;
  }
  SubsystemsUp() = true;
  return true;
}

std::unique_ptr<RumbleDevice> OpenController() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    if (SDL_GameControllerHasRumble(controller)) {
      Log(std::string("haptics: rumble on ") + SDL_GameControllerName(controller));
      return std::make_unique<ControllerRumble>(controller);
    }
    // Without rumble the controller is of no use here, and no wrapper has taken ownership, so it's
    // closed by hand.
    SDL_GameControllerClose(controller);
  }
  return nullptr;
}

std::unique_ptr<RumbleDevice> OpenHaptic() {
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // SDL needs the simple rumble effect initialised before it can be played, so a device that
    // fails this step is skipped like one without support.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      Log(std::string("haptics: rumble on ") + SDL_HapticName(i));
      return std::make_unique<HapticRumble>(haptic);
    }
    SDL_HapticClose(haptic);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<RumbleDevice> OpenRumbleDevice() {
  if (!StartSubsystems()) return nullptr;
  if (auto controller = OpenController()) return controller;
  return OpenHaptic();
}

void CloseRumbleSubsystems() {
  // Makes closing harmless when nothing was started or it was already closed.
  if (!SubsystemsUp()) return;
  SDL_QuitSubSystem(kSubsystems);
  SubsystemsUp() = false;
}

}  // namespace vz::haptics
