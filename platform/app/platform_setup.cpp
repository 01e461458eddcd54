#include "platform/app/platform_setup.h"

#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"

namespace vz {

void StartPlatform(const PlatformOptions& options) {
  input::Initialize();
  audio::Initialize(options.headless);
  // Headless runs have no devices to look for.
  Haptics::set_useDevices(!options.headless);
  // The store commits each frame's writes in one transaction, and everything at quit.
  FrameLoop::AddHook(FramePhase::EndOfFrame, "prefs", [] { PlayerPrefs::EndFrame(); });
  FrameLoop::AddHook(FramePhase::Quit, "prefs", [] { PlayerPrefs::Close(); });
  FrameLoop::AddHook(FramePhase::Quit, "devices", [] {
    Haptics::Shutdown();
    audio::Shutdown();
  });
}

}  // namespace vz
