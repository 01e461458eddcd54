// The window's SDL events as the game sees them: positions in game screen pixels through
// the letterbox, keys by symbol, and nothing stuck when the window loses focus.
#include <SDL.h>

#include "platform/core/log.h"
#include "platform/input/sdl_input.h"
#include "tests/platform/input/input_fixture.h"

namespace vz::input_test {
namespace {

// The state field follows from the event type, so the two cannot contradict each other. Positions
// are window pixels, with y counted from the top.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Sets only the absolute position, so the deltas the tests expect have to come from the difference
// between positions.
SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  return e;
}

class SdlInputTest : public InputTest {
 protected:
  // Puts back the 540 x 960 screen and the empty viewport before the engine goes down, so a test
  // that changed the mapping does not shift the positions in a later one.
  void TearDown() override {
    input::SetScreenSize(540, 960);
    input::SetViewport(0, 0, 0, 0);
    InputTest::TearDown();
  }
  void Send(const SDL_Event& e) { input::HandleSdlEvent(e); }
};

TEST_F(SdlInputTest, WindowPixelsMapToGameScreenPixelsFromTheBottomLeft) {
  struct Case {
    const char* what;
    SDL_Rect viewport;  // empty: the whole window
    int x, y;
    Vector2 screen;
  };
  // The expected y counts window rows from the bottom of the picture and then scales. At twice the
  // size, row 960 has 1919 - 960 = 959 rows below it, and 959 / 2 = 479.5. At half size the top
  // row gives 479 * 2 = 958. Points in a bar are not clamped: (0 - 420) / 2 = -210.
  const Case cases[] = {
      {"window the size of the screen: top row", {0, 0, 0, 0}, 0, 0, {0, 959}},
      {"window the size of the screen: bottom row", {0, 0, 0, 0}, 539, 959, {539, 0}},
      {"twice the size", {0, 0, 1080, 1920}, 540, 960, {270, 479.5f}},
      {"bars left and right", {420, 0, 1080, 1920}, 420, 1919, {0, 0}},
      {"bars above and below, half size", {0, 100, 270, 480}, 135, 100, {270, 958}},
      {"outside the picture, in a bar", {420, 0, 1080, 1920}, 0, 1919, {-210, 0}},
  };
  input::SetScreenSize(540, 960);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input::SetViewport(c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h);
    EXPECT_EQ(input::WindowToScreen(c.x, c.y), c.screen);
  }
}

TEST_F(SdlInputTest, ButtonEventsCarryTheirPositionAndLastOneFrame) {
  Send(Motion(10, 959));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 949));
  Frame();
  // Row 949 is 959 - 949 = 10 from the bottom. The delta spans the whole frame, from the origin
  // through the motion to the press.
  ExpectPointer(ReadPointer(), {true, true, false, {20, 10}, {20, 10}});
  for (int y = 940; y > 900; --y) Send(Motion(20, y));  // a burst between frames
  Frame();
  // The burst ends at row 901, which is y = 58, and its forty events add up to one delta of 58 -
  // 10 = 48.
  ExpectPointer(ReadPointer(), {false, true, false, {20, 58}, {0, 48}});
  Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 900));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 900));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 20, 900));  // not a game button
  Frame();
  ExpectPointer(ReadPointer(), {false, false, true, {20, 59}, {0, 1}});
  // SDL's right button is the game's button 1.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
}

TEST_F(SdlInputTest, KeysMapBySymbolAndRepeatsAreNotPresses) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  };
  const Case cases[] = {{SDLK_SPACE, KeyCode::Space}, {SDLK_1, KeyCode::Alpha1},      {SDLK_7, KeyCode::Alpha7},
                        {SDLK_r, KeyCode::R},         {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_F12, KeyCode::F12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    Send(Key(SDL_KEYDOWN, c.sym));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.key));
    // SDL sends further key-down events with the repeat flag while a key is held; these must leave
    // the key held without making a new down edge.
    Send(Key(SDL_KEYDOWN, c.sym, true));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(c.key)) << "a repeat while held";
    EXPECT_TRUE(Input::GetKey(c.key));
    // Letting the key up at the end of each case leaves nothing held for the next one.
    Send(Key(SDL_KEYUP, c.sym));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.key));
  }
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatWasHeld) {
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
  Send(Key(SDL_KEYDOWN, SDLK_SPACE));
  Frame();
  SDL_Event focus{};
  // SDL reports focus changes as a subtype of the general window event, so both fields are needed.
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  Frame();
  // No up event was sent for the button or the key: the focus loss alone makes the up edges.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(SdlInputTest, WindowEventsComeBeforeTheScriptedFrame) {
  input::Script script;
  script.MoveTo({300, 300});
  input::Play(script);
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 959));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The press carried (5, 0), but the script's move is applied after it in the same frame and
  // wins. In the opposite order the position would be (5, 0).
  EXPECT_EQ(Input::mousePosition(), Vector3(300, 300, 0));
}

TEST_F(SdlInputTest, ANonsenseScreenSizeIsRefused) {
  SetLogCapture(true);
  input::SetScreenSize(0, 960);
  EXPECT_NE(TakeCapturedLog().find("error: input: screen size 0 x 960"), std::string::npos);
  SetLogCapture(false);
  // The refused call leaves the earlier 540 x 960 in force, so the top left window pixel still
  // maps to y = 959.
  EXPECT_EQ(input::WindowToScreen(0, 0), Vector2(0, 959));
}

}  // namespace
}  // namespace vz::input_test
