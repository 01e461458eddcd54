#include "platform/window/window.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/window/x11_guard.h"

namespace vz {
namespace {

struct WindowState {
  bool videoUp = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool offscreen = false;
  bool quit = false;
  PixelRect viewport;
  PixelRect windowViewport;
  int drawableWidth = 0, drawableHeight = 0;
  std::function<void()> onLayout;
};

WindowState& W() {
  static WindowState s;
  return s;
}

bool HasDisplay() {
  // A variable that is set but empty counts as no display.
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// Recomputes the letterbox and the screen from the drawable's size.
void Layout() {
  WindowState& s = W();
  int windowW = 0;
  SDL_GetWindowSize(s.window, &windowW, nullptr);
  SDL_GL_GetDrawableSize(s.window, &s.drawableWidth, &s.drawableHeight);
  s.viewport = Letterbox(s.drawableWidth, s.drawableHeight);
  Screen::SetSize(s.viewport.width, s.viewport.height);
  Renderer::SetWindowSurface(s.drawableWidth, s.drawableHeight);
  // A HiDPI drawable has more pixels than the window has points.
  const double toPoints = s.drawableWidth > 0 ? static_cast<double>(windowW) / s.drawableWidth : 1.0;
  const int topInPixels = s.drawableHeight - s.viewport.y - s.viewport.height;
  s.windowViewport = {static_cast<int>(std::lround(s.viewport.x * toPoints)),
                      static_cast<int>(std::lround(topInPixels * toPoints)),
                      static_cast<int>(std::lround(s.viewport.width * toPoints)),
                      static_cast<int>(std::lround(s.viewport.height * toPoints))};
  if (s.onLayout) s.onLayout();
}

void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A frame that fills the window is drawn straight into it, with the same colour depth
  // as the renderer's own target.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void SetSwapInterval(bool vsync) {
  // Off screen there is no display to wait for, so vsync is turned off whatever the options say.
  if (!vsync || W().offscreen) {
    SDL_GL_SetSwapInterval(0);
    return;
  }
  // Adaptive vsync first, plain vsync if the driver has no adaptive one.
  if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
    Log(std::string("window: no vsync (") + SDL_GetError() + ")");
  }
}

bool Fail(const std::string& what) {
  // The SDL error is read before Close, whose own SDL calls could replace it.
  LogError("window: " + what + ": " + SDL_GetError());
  Window::Close();
  return false;
}

}  // namespace

bool Window::Open(const WindowOptions& options) {
  WindowState& s = W();
  Screen::SetSize(options.width, options.height);
  s.quit = false;
  if (options.headless) return true;
  if (s.window) Close();
  s.offscreen = options.offscreen || !HasDisplay();
  if (s.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!s.videoUp) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no video");
    // Video and the GL library stay loaded until the process ends: unloading them
    // unloads Mesa's driver, whose static allocations LeakSanitizer then reports as
    // leaks in every program that opened a window.
    if (SDL_GL_LoadLibrary(nullptr) != 0) return Fail("no OpenGL library");
    s.videoUp = true;
  }
  SetContextAttributes();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
  if (!s.window)
    return Fail("could not create a " + std::to_string(options.width) + " x " + std::to_string(options.height) +
                " window");
  s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) return Fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(s.window, s.context);
  if (epoxy_gl_version() < 33) {
    LogError("window: OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3");
    Close();
    return false;
  }
  SetSwapInterval(options.vsync);
  x11_guard::Watch(s.window);
  Layout();
  Log(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " +
      reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  if (!Renderer::InitGpu()) {
    Close();
    return false;
  }
  return true;
}

void Window::Close() {
  WindowState& s = W();
  Renderer::ShutdownGpu();
  Renderer::SetWindowSurface(0, 0);
  if (s.context) SDL_GL_DeleteContext(s.context);
  if (s.window) SDL_DestroyWindow(s.window);
  s.context = nullptr;
  s.window = nullptr;
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  if (!W().window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) W().quit = true;
    x11_guard::OnEvent(e);
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
      Layout();
    }
    if (onEvent) onEvent(e);
  }
  // A window destroyed from outside ends the game as a close does.
  if (x11_guard::windowLost()) W().quit = true;
}

bool Window::quitRequested() { return W().quit; }

void Window::Present() {
  WindowState& s = W();
  if (!s.window || x11_guard::windowLost()) return;
  Renderer::PresentFrame(s.drawableWidth, s.drawableHeight, s.viewport.x, s.viewport.y, s.viewport.width,
                         s.viewport.height);
  SDL_GL_SwapWindow(s.window);
  // An off-screen surface's swap hands nothing over, so nothing would make llvmpipe draw
  // (and free) the frames it holds.
  if (s.offscreen) glFlush();
}

bool Window::SaveScreenshot(const std::string& path) { return Renderer::SaveScreenshot(path); }

bool Window::isOpen() { return W().window != nullptr && Renderer::gpuReady(); }
bool Window::offscreen() { return W().offscreen; }
PixelRect Window::viewport() { return W().viewport; }
PixelRect Window::windowViewport() { return W().windowViewport; }

void Window::SetLayoutListener(std::function<void()> listener) {
  W().onLayout = std::move(listener);
  // A listener set after the window opened has missed the first layout, so it is called at once.
  if (W().window && W().onLayout) W().onLayout();
}

}  // namespace vz
