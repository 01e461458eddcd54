/*
 * Drives the program one frame at a time and turns the outcome into an exit status. Run polls the
 * display, ticks FrameLoop, presents and waits out the frame, until the frame count ends or a quit
 * is requested. Quit only stores a flag and a status in the shared state; Run reads the flag
 * between steps, so a tick in progress is not cut short.
 */
#include "platform/app/application.h"

#include <chrono>
#include <thread>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"

#ifndef VZ_VERSION
#define VZ_VERSION "0.0.0"
#endif

namespace vz {
namespace {

struct AppState {
  bool quitting = false;
  int status = 0;
  int targetFps = 60;
};

AppState& A() {
  static AppState s;
  return s;
}

// Sleeps what is left of the frame at the target rate (the window's vsync may already
// have waited).
void PaceFrame(std::chrono::steady_clock::time_point frameStart) {
  // A rate of zero or less turns pacing off, and keeps the division below away from zero.
  if (A().targetFps <= 0) return;
  // At 60 the budget is about 16.7 ms; a frame that took 10 ms sleeps about 6.7 ms.
  auto budget = std::chrono::duration<double>(1.0 / A().targetFps);
  auto spent = std::chrono::steady_clock::now() - frameStart;
  if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

bool WriteScreenshot(const std::string& file, Display* display) {
  if (!display) {
    LogError("screenshot: " + file + " was not written: nothing is rendered");
    return false;
  }
  if (!display->SaveScreenshot(file)) return false;  // the display says why
  Log("screenshot written to " + file);
  return true;
}

}  // namespace

int Application::Run(const RunOptions& options, Display* display) {
  main_thread::MarkCurrentAsMain();
  A().quitting = false;
  // A negative count never ends the loop by itself; 0 runs no frame at all.
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    auto start = std::chrono::steady_clock::now();
    if (display && !display->PollEvents()) Quit(0);
    if (A().quitting) break;
    float dt = display ? display->FrameTime() : options.fixedFrameTime;
    FrameLoop::Tick(dt);
    if (display) {
      display->Present();
      PaceFrame(start);
    }
    // A quit requested during the tick ends the loop here, after that frame was presented.
    if (A().quitting) break;
  }
  // A picture that was asked for and not written fails the run.
  if (!options.screenshot.empty() && !WriteScreenshot(options.screenshot, display) && A().status == 0) {
    // Only a status of 0 becomes 1, so a failure code given to Quit is kept.
    A().status = 1;
  }
  FrameLoop::Quit();
  return A().status;
}

void Application::Quit(int status) {
  A().quitting = true;
  A().status = status;
}

bool Application::isQuitting() { return A().quitting; }
int Application::exitStatus() { return A().status; }
int Application::targetFrameRate() { return A().targetFps; }
void Application::set_targetFrameRate(int fps) { A().targetFps = fps; }
std::string Application::version() { return VZ_VERSION; }

}  // namespace vz
