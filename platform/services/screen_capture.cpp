/*
 * Collects screenshot paths during a frame and hands them to an installed writer when the
 * end-of-frame hook runs. CaptureScreenshot registers the hook and queues the path; WritePending
 * then empties the queue and logs a path that has no writer or whose writer returns false. Queue
 * and writer share one function-local static, built on first use.
 */
#include "platform/services/screen_capture.h"

#include <utility>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace vz::services {
namespace {

struct CaptureState {
  ScreenCapture::Writer writer;
  std::vector<std::string> pending;
};

CaptureState& S() {
  static CaptureState s;
  return s;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Services, "screen capture", [] { ScreenCapture::Reset(); });

void WritePending() {
  // Empties the queue before the loop, so a writer that requests another capture appends to a
  // fresh list and cannot invalidate this iteration.
  std::vector<std::string> paths = std::exchange(S().pending, {});
  for (const std::string& path : paths) {
    if (!S().writer) {
      LogError("screen capture " + path + ": nothing renders frames here (headless?)");
    } else if (!S().writer(path)) {
      LogError("screen capture " + path + ": the frame could not be written");
    }
  }
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
  if (path.empty()) {
    LogError("screen capture: no file name given");
    return;
  }
  if (superSize > 1) LogWarning("screen capture " + path + ": scale factors above 1 are written at 1");
  // Added on each request (a name replaces), so a test's reset of the hooks is harmless.
  FrameLoop::AddHook(FramePhase::EndOfFrame, "services.screen_capture", &WritePending);
  S().pending.push_back(path);
}

void ScreenCapture::SetWriter(Writer writer) { S().writer = std::move(writer); }

int ScreenCapture::pendingCount() { return static_cast<int>(S().pending.size()); }

// The installed writer survives a reset.
void ScreenCapture::Reset() { S().pending.clear(); }

}  // namespace vz::services
