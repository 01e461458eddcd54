#include "platform/window/x11_guard.h"

#include <SDL_syswm.h>

#include <set>
#include <string>
#include <utility>

#include "platform/core/log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace vz::x11_guard {
namespace {

struct GuardState {
  unsigned long window = 0;  // the X window id; 0 when nothing is watched
  bool lost = false;
  std::set<std::pair<int, int>> reported;  // (error code, request code) already logged
};

GuardState& G() {
  static GuardState state;
  return state;
}

#if defined(SDL_VIDEO_DRIVER_X11)
bool IsWatchedWindow(unsigned long resource) { return G().window != 0 && resource == G().window; }

void MarkLost(const char* why) {
  if (G().lost) return;
  G().lost = true;
  LogError(std::string("window: ") + why + "; the game ends and keeps its progress");
}

// Never ends the process: the frame loop sees the lost window and quits cleanly.
int OnXError(Display* display, XErrorEvent* error) {
  if (IsWatchedWindow(error->resourceid)) {
    MarkLost("the X server says the game's window is gone");
    return 0;
  }
  if (G().reported.insert({error->error_code, error->request_code}).second) {
    char text[256] = {0};
    XGetErrorText(display, error->error_code, text, sizeof(text));
    LogError(std::string("window: X error ") + text + " (request " + std::to_string(error->request_code) + "." +
             std::to_string(error->minor_code) + ") on resource " + std::to_string(error->resourceid) + "; ignored");
  }
  return 0;
}

// Xlib's default answer to a lost server connection is exit(), which would run the
// static destructors under a live world and save nothing.
int OnXIOError(Display*) {
  MarkLost("the connection to the X server was lost");
  return 0;
}

// Returning instead of exiting leaves the display marked dead, and every later Xlib
// call on it returns at once.
void KeepRunning(Display*, void*) {}
#endif

}  // namespace

void Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  G().window = info.info.x11.window;
  G().lost = false;
  XSetErrorHandler(&OnXError);
  XSetIOErrorHandler(&OnXIOError);
  XSetIOErrorExitHandler(info.info.x11.display, &KeepRunning, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
  (void)window;
#endif
}

void OnEvent(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && IsWatchedWindow(x.xdestroywindow.window)) MarkLost("the game's window was destroyed");
#else
  (void)event;
#endif
}

bool windowLost() { return G().lost; }

}  // namespace vz::x11_guard
