#pragma once
// The window's input: the window module hands over every SDL event it polls, and says
// where the game's screen is drawn inside the window (letterboxing).
#include "platform/math/math.h"

union SDL_Event;

namespace vz::input {

void HandleSdlEvent(const SDL_Event& event);

// The game's screen in its own pixels (540 x 960 until set).
void SetScreenSize(int width, int height);
// Where that screen is drawn, in the window coordinates of SDL's mouse events (origin
// top left). An empty rectangle means the whole window at the screen's size.
void SetViewport(int x, int y, int width, int height);
// A window position in game screen pixels, origin bottom left.
Vector2 WindowToScreen(int x, int y);

}  // namespace vz::input
