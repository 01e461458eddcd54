#pragma once
// The window as the application's display: Application::Run(options, &display) polls,
// presents and captures through it. Header-only, so the window library does not depend
// on the app library (which may well open the window itself).
#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/app/application.h"
#include "platform/window/window.h"

namespace vz {

class WindowDisplay : public Display {
 public:
  // `onEvent` receives every SDL event (the input module's feed). Off screen, frames
  // are timed at `fixedFrameTime` so that captures do not depend on the machine's speed.
  explicit WindowDisplay(std::function<void(const SDL_Event&)> onEvent = {}, float fixedFrameTime = 1.0f / 60.0f)
      : onEvent_(std::move(onEvent)), fixedFrameTime_(fixedFrameTime) {}

  bool PollEvents() override {
    Window::PollEvents(onEvent_);
    return !Window::quitRequested();
  }
  void Present() override { Window::Present(); }
  bool SaveScreenshot(const std::string& path) override { return Window::SaveScreenshot(path); }
  float FrameTime() override {
    if (Window::offscreen()) return fixedFrameTime_;
    const auto now = std::chrono::steady_clock::now();
    const float dt = started_ ? std::chrono::duration<float>(now - last_).count() : fixedFrameTime_;
    started_ = true;
    last_ = now;
    return dt;
  }

 private:
  std::function<void(const SDL_Event&)> onEvent_;
  float fixedFrameTime_;
  std::chrono::steady_clock::time_point last_;
  bool started_ = false;
};

}  // namespace vz
