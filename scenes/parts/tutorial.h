#pragma once
// The first-play tutorial: over the hero and under the level interface, a hand swiping
// sideways under "hold, drag, release" (shown by the tutorial picture on the first level
// of a first run), and on the level canvas above the start title a pulsing tapping hand
// that goes at the first press of every level.
#include "platform/core/object.h"

class TutorialImageController;
namespace vz {
class GameObject;
}

namespace scenes {

struct TutorialOptions {
  vz::GameObject* canvas = nullptr;  // the level canvas
};

struct TutorialParts {
  vz::Ref<TutorialImageController> controller;
  vz::Ref<vz::GameObject> picture;  // the tutorial picture's object
  vz::Ref<vz::GameObject> tapHint;
};

TutorialParts BuildTutorial(const TutorialOptions& options);

}  // namespace scenes
