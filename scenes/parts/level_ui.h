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

struct LevelUiOptions {
  GameManager* gameManager = nullptr;
  vz::Transform* pointerOrigin = nullptr;  // where the brick pointer measures from
};

// Returns the canvas area that the other interface parts build on: the screen above the
// advertising banner's strip.
vz::GameObject& BuildLevelUi(const LevelUiOptions& options);

}  // namespace scenes
