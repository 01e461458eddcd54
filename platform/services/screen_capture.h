#pragma once
// Screen capture for game code: a PNG of the frame, written once the frame has been
// rendered (at the end of the frame in which it was asked for), as phones do it.
// The writer is the renderer's frame read-back, installed by the game at start-up;
// without one (headless, tests) a request is logged and dropped.
#include <functional>
#include <string>

namespace vz::services {

class ScreenCapture {
 public:
  using Writer = std::function<bool(const std::string& path)>;

  // `superSize` above 1 is not supported here: the frame is written at its own size.
  static void CaptureScreenshot(const std::string& path, int superSize = 1);

  static void SetWriter(Writer writer);
  // Requests waiting for the end of the frame.
  static int pendingCount();
  // Drops what is waiting (tests).
  static void Reset();
};

}  // namespace vz::services
