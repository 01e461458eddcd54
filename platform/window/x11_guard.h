#pragma once
// On X11 the window can go away under the game: another client may destroy it, or the
// X server itself may end. Xlib's own answer to the errors that follow (a swap into a
// drawable that is gone, a connection that is closed) is to end the process on the
// spot, so nothing would be saved. The guard takes those errors instead: it logs them,
// and an error on the game's window, the window's destruction or the loss of the
// connection counts as the window being lost, after which the game ends through its
// normal quit.
#include <SDL.h>

namespace vz::x11_guard {

// Watches `window` when SDL drives it through X11; elsewhere it does nothing.
void Watch(SDL_Window* window);
// Looks at one SDL event for the window's destruction (SDL's window-manager events).
void OnEvent(const SDL_Event& event);
// The window is gone: nothing may be drawn to it any more.
bool windowLost();

}  // namespace vz::x11_guard
