#pragma once
// The built-in test player: plays levels with scripted pointer input the way a person
// would (tap the start panel, press, drag toward a standing brick, release, wait for the
// hammer to settle) and reports each level. Used by --autoplay and by tests.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace varovazu {

struct LevelReport {
  int level = 0;  // 1-based number of the normal level
  bool won = false;
  int throws = 0;
  int bricks = 0;    // knocked off
  int standing = 0;  // placed at the start
  int points = 0;
  int continues = 0;    // continues by advertisement taken when out of stamina
  std::string failure;  // why the level was not won
};

class TestPlayer : public vz::Component {
 public:
  int levelsToPlay = 1;
  // Game seconds a level may take before the player gives up.
  float levelTimeLimit = 180.0f;
  // Unscaled seconds the player waits for a level to stand (none may ever be built).
  float levelWaitLimit = 60.0f;
  std::function<void(const LevelReport&)> onLevel;
  std::function<void(bool allWon)> onFinished;

  void Start() override;

 private:
  vz::Routine Play();
  vz::Routine PlayLevel(LevelReport& report);
  vz::Routine Throw();
  vz::Routine Tap(float x, float y);
  bool finished_ = false;
};

// How the test player aims, for tests that throw as it does. A throw presses at
// ThrowStart(); two frames later, with the hero at the hammer, the drag ends at
// AimedDragEnd() (none when no brick stands) and releases there.
vz::Vector2 ThrowStart();
std::optional<vz::Vector2> AimedDragEnd(vz::Vector2 start);
// The hammer can be picked up again: held, or lying still, or long enough in flight
// since `thrownAt` (game seconds); a hammer bouncing away from the building counts.
bool HammerReady(float thrownAt);

// A persistent test player (it outlives scene reloads) that prints one line per level
// and quits the application when done: status 0 when every level was won.
void StartAutoplay(int levels);

}  // namespace varovazu
