/*
 * Translates SDL window events into raw input and queues it for the next frame. Mouse positions
 * are mapped from window coordinates to game screen pixels as they arrive, using the screen size
 * and viewport in force at that moment. Buttons and keys without a counterpart are dropped here,
 * so the queue only sees codes the game knows. A newly plugged controller is passed on to the
 * haptics code instead.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/input/key_code.h"
#include "platform/input/raw_input.h"
#include "platform/input/rumble_device.h"

namespace vz::input {
namespace {

using Kind = RawInput::Kind;

struct Mapping {
  int screenWidth = 540, screenHeight = 960;
  SDL_Rect viewport{0, 0, 0, 0};  // empty: the whole screen
};

Mapping& M() {
  static Mapping mapping;
  return mapping;
}

// Width and height are always positive here: an empty viewport falls back to the screen size,
// which SetScreenSize keeps above zero. WindowToScreen divides by them.
SDL_Rect Viewport() {
  const Mapping& m = M();
  if (m.viewport.w > 0 && m.viewport.h > 0) return m.viewport;
  return SDL_Rect{0, 0, m.screenWidth, m.screenHeight};
}

// The engine convention: 0 primary, 1 secondary, 2 middle; -1 for the rest.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Offsets within a run of keys, so both SDL and KeyCode must number the run consecutively. SDLK_c
// is 2 past SDLK_a and yields the code 2 past KeyCode::A.
KeyCode RangeKey(SDL_Keycode sym, SDL_Keycode first, KeyCode firstKey) {
  return static_cast<KeyCode>(static_cast<int>(firstKey) + static_cast<int>(sym - first));
}

KeyCode KeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_0 && sym <= SDLK_9) return RangeKey(sym, SDLK_0, KeyCode::Alpha0);
  if (sym >= SDLK_a && sym <= SDLK_z) return RangeKey(sym, SDLK_a, KeyCode::A);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return RangeKey(sym, SDLK_F1, KeyCode::F1);
  switch (sym) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // Keys not listed map to None, which HandleKey discards.
    default: return KeyCode::None;
  }
}

void QueueMove(int x, int y) { Queue({Kind::Move, 0, WindowToScreen(x, y)}); }

void HandleButton(const SDL_MouseButtonEvent& e) {
  const int button = ButtonOf(e.button);
  if (button < 0) return;
  // Button events carry their own position, so a move is queued first; the press or release is
  // then applied with the pointer already there, even if no motion event came before it.
  QueueMove(e.x, e.y);
  Queue({e.state == SDL_PRESSED ? Kind::ButtonDown : Kind::ButtonUp, button, {}});
}

void HandleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;  // held keys are held, not pressed again
  const KeyCode key = KeyOf(e.keysym.sym);
  if (key == KeyCode::None) return;
  Queue({e.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key), {}});
}

}  // namespace

void HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: QueueMove(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_WINDOWEVENT:
      // The release of anything held while the window is away would never arrive.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Queue({Kind::ReleaseAll, 0, {}});
      break;
    case SDL_CONTROLLERDEVICEADDED: haptics::DeviceAdded(); break;
    default: break;  // touches reach us as SDL's synthesised mouse events
  }
}

void SetScreenSize(int width, int height) {
  // The previous size stays in force when a bad one is refused.
  if (width <= 0 || height <= 0) {
    LogError("input: screen size " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
    return;
  }
  M().screenWidth = width;
  M().screenHeight = height;
}

void SetViewport(int x, int y, int width, int height) { M().viewport = SDL_Rect{x, y, width, height}; }

// With a 540 x 960 screen drawn in a 270 x 480 viewport at (10, 20), both scales are 2. Window
// point (10, 20) becomes (0, 958), and (10, 499), the viewport's bottom row, becomes (0, 0).
// Points in the letterbox bars aren't clamped, so they fall outside the screen, for example at a
// negative x.
Vector2 WindowToScreen(int x, int y) {
  const SDL_Rect v = Viewport();
  const float sx = static_cast<float>(M().screenWidth) / static_cast<float>(v.w);
  const float sy = static_cast<float>(M().screenHeight) / static_cast<float>(v.h);
  // Row 0 of the window is the top; the game counts rows from the bottom.
  return Vector2(static_cast<float>(x - v.x) * sx, static_cast<float>(v.y + v.h - 1 - y) * sy);
}

}  // namespace vz::input
