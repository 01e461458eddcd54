#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (libepoxy), portrait, 540 x 960
// by default, resizable, the picture letterboxed to the 1080 x 1920 reference aspect,
// with vsync where the driver offers it.
//
//   Window::Open(options)      before the first frame
//   Window::PollEvents(fn)     each frame before FrameLoop::Tick: quit and resize are
//                              handled here, every event is also handed to `fn` (input)
//   (the renderer draws inside FrameLoop::Tick, in its Render hook)
//   Window::Present()          after FrameLoop::Tick
//   Window::SaveScreenshot(p)  a PNG of the last frame
//   Window::Close()            at exit
//
// Modes: `headless` opens nothing (no SDL video, no GL: the renderer draws nothing; the
// screen has the requested size). `offscreen` uses SDL's "offscreen" video driver, an
// OpenGL context through EGL (Mesa's llvmpipe) with no display at all; it is also
// chosen by itself when neither DISPLAY nor WAYLAND_DISPLAY is set.
//
// Close destroys the window and its context but leaves SDL's video and the GL library
// loaded until the process ends (see window.cpp); Open may be called again after it.
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/window/letterbox.h"

namespace vz {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool headless = false;
  bool offscreen = false;
  std::string title = "Varovazu";
  bool vsync = true;
};

class Window {
 public:
  // False (logged) when no window or GL context could be made; the game can still run
  // headless then.
  static bool Open(const WindowOptions& options);
  static void Close();

  static void PollEvents(const std::function<void(const SDL_Event&)>& onEvent = {});
  static bool quitRequested();
  static void Present();
  static bool SaveScreenshot(const std::string& path);

  static bool isOpen();  // a window or off-screen surface with a GL context
  static bool offscreen();
  // Where the game's screen sits in the drawable, in drawable pixels from the lower left.
  static PixelRect viewport();
  // The same rectangle in the window coordinates of SDL's mouse events (points, origin
  // at the top left), for the input module's mapping to screen pixels.
  static PixelRect windowViewport();
  // Called after the screen was laid out: when the window opens and after each resize.
  static void SetLayoutListener(std::function<void()> listener);
};

}  // namespace vz
