#include "platform/app/platform_setup.h"

#include "platform/core/frame_loop.h"
#include "platform/storage/prefs.h"

namespace vz {

void StartPlatform(const PlatformOptions&) {
  // The store commits each frame's writes in one transaction, and everything at quit.
  FrameLoop::AddHook(FramePhase::EndOfFrame, "prefs", [] { PlayerPrefs::EndFrame(); });
  FrameLoop::AddHook(FramePhase::Quit, "prefs", [] { PlayerPrefs::Close(); });
}

}  // namespace vz
