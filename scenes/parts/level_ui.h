#pragma once
// The interface around the play: the level title, the wallet, the progress bar, the
// level panel, the brick pointer, and the start, success and out-of-stamina panels with
// their buttons bound to the level flow.
#include "platform/core/object.h"

class GameManager;

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace scenes {

// The layer of the canvas for hints over the play (the tutorial): over the top bar and
// the wallet, under every panel and pop-up.
inline constexpr const char* kHintLayer = "Hints";

struct LevelUiOptions {
  GameManager* gameManager = nullptr;
  // Where the brick pointer measures its direction from: the main camera, so that it
  // points from the middle of the view toward the brick.
  vz::Transform* pointerOrigin = nullptr;
};

// Returns the canvas area that the other interface parts build on: the screen above the
// advertising banner's strip.
vz::GameObject& BuildLevelUi(const LevelUiOptions& options);

}  // namespace scenes
