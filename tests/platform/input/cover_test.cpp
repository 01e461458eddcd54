// A cover (a full-screen advertisement) takes the pointer from the game: a press the game
// saw ends without a release, and a press made under the cover is never the game's.
#include <algorithm>
#include <string>

#include "input_fixture.h"
#include "platform/input/raw_input.h"

namespace vz::input_test {
namespace {

struct CoverCase {
  const char* name;
  // One per frame: P press, R release, C cover, U uncover, . nothing; X a release and,
  // later in that frame, the cover (a tap whose click brings an advertisement up).
  std::string steps;
  int gameDowns, gameUps, cancels;
};

struct Seen {
  int gameDowns = 0, gameUps = 0, cancels = 0, deviceDowns = 0, deviceUps = 0;
};

TEST_F(InputTest, ACoverTakesThePointerFromTheGameUntilItsPressesAreOver) {
  const CoverCase cases[] = {
      {"no cover", "PR", 1, 1, 0},
      {"released under the cover", "PCRU..", 1, 0, 1},
      {"held through the cover", "PCU.R.", 1, 0, 1},
      {"pressed under the cover, released after", "CPUR..", 0, 0, 0},
      {"a new press after the cover", "CPRU.PR", 1, 1, 0},
      {"released as the cover comes", "PXU..", 1, 0, 1},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    input::Reset();
    Seen seen;
    for (char step : c.steps) {
      if (step == 'P') input::Queue({input::RawInput::Kind::ButtonDown, 0, {10, 10}});
      if (step == 'R' || step == 'X') input::Queue({input::RawInput::Kind::ButtonUp, 0, {10, 10}});
      if (step == 'C') input::SetCovered(true);
      if (step == 'U') input::SetCovered(false);
      Frame();
      if (step == 'X') input::SetCovered(true);
      seen.gameDowns += Input::GetMouseButtonDown(0);
      seen.gameUps += Input::GetMouseButtonUp(0);
      seen.cancels += Input::GetMouseButtonCancelled(0);
      seen.deviceDowns += input::PrimaryDevicePointer().down;
      seen.deviceUps += input::PrimaryDevicePointer().up;
      if (input::covered()) {
        EXPECT_FALSE(Input::GetMouseButton(0));
      }
    }
    EXPECT_EQ(seen.gameDowns, c.gameDowns);
    EXPECT_EQ(seen.gameUps, c.gameUps);
    EXPECT_EQ(seen.cancels, c.cancels);
    // The devices, and with them the cover's own buttons, see every press.
    const int presses = static_cast<int>(std::count(c.steps.begin(), c.steps.end(), 'P'));
    EXPECT_EQ(seen.deviceDowns, presses);
    EXPECT_EQ(seen.deviceUps, presses);
  }
}

}  // namespace
}  // namespace vz::input_test
