#include "scenes/game_scene.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"

namespace scenes {

void BuildGameScene() {
  vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
}

}  // namespace scenes
