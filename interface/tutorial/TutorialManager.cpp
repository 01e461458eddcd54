/*
 * Polls pointer button 0 each frame and deactivates its own object.
 */
#include "interface/tutorial/TutorialManager.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"

void TutorialManager::Update() {
  if (vz::Input::GetMouseButtonDown(0)) gameObject().SetActive(false);
}
