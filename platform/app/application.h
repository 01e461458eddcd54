#pragma once
// The application: runs the frame loop until asked to quit, with a window or headless.
#include <functional>
#include <string>

namespace vz {

struct RunOptions {
  bool headless = false;
  int frames = -1;                      // stop after this many frames; -1: run until quit
  float fixedFrameTime = 1.0f / 60.0f;  // the frame time of headless runs
  std::string screenshot;               // PNG of the last frame, when not empty
  int width = 540, height = 960;
  std::string title = "Varovazu";
};

// A display behind the loop: the window module provides one; headless runs have none.
class Display {
 public:
  virtual ~Display() = default;
  virtual bool PollEvents() = 0;  // false: the user closed the window
  virtual void Present() = 0;
  virtual bool SaveScreenshot(const std::string& path) = 0;
  virtual float FrameTime() = 0;  // seconds since the previous frame
};

class Application {
 public:
  // Runs frames until Quit() or the frame budget ends. Returns the exit status set by
  // Quit (0 by default), or 1 when a screenshot was asked for and not written.
  static int Run(const RunOptions& options, Display* display);
  static void Quit(int status = 0);
  static bool isQuitting();
  static int exitStatus();

  static int targetFrameRate();
  static void set_targetFrameRate(int fps);
  static std::string productName() { return "Varovazu"; }
  static std::string identifier() { return "com.varovazu.game"; }
  static std::string version();
};

}  // namespace vz
