/*
 * Draws the state of model buttons and stores the player's choice on behalf of the tab managers.
 * The highlight lives on the image of a button's parent, the lock look on the button and its first
 * two children, and the choice in PlayerPrefs. The button helpers accept null, so the result of At
 * can go straight into SetFrame or SetInteractable.
 */
#include "shop/store/StoreTab.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/StoreKeys.h"

namespace store_tab {

void SetFrame(vz::Button* button, bool highlighted) {
  if (!button) return;
  vz::Transform* parent = button->transform().parent();
  vz::Image* frame = parent ? parent->gameObject().GetComponent<vz::Image>() : nullptr;
  if (frame) frame->set_enabled(highlighted);
}

void LockLook(vz::Button* button, bool unlocked) {
  if (!button) return;
  button->set_interactable(unlocked);
  vz::Transform& tr = button->transform();
  // A button with a single child has just its lock toggled.
  if (tr.childCount() > 0) tr.GetChild(0)->gameObject().SetActive(!unlocked);
  if (tr.childCount() > 1) tr.GetChild(1)->gameObject().SetActive(unlocked);
}

void SetInteractable(vz::Button* button, bool on) {
  if (button) button->set_interactable(on);
}

void ClearFrames(const Buttons& buttons) {
  for (const vz::Ref<vz::Button>& button : buttons) {
    if (button && button->interactable()) SetFrame(button.get(), false);
  }
}

vz::Button* At(const Buttons& buttons, int index, const char* tab) {
  // An index of -1, or one equal to the size, stops here before the lookup; an empty slot counts
  // as missing too.
  if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(index)]) {
    return buttons[static_cast<std::size_t>(index)].get();
  }
  vz::LogError(std::string("model store: the ") + tab + " tab has no model button " + std::to_string(index));
  return nullptr;
}

void StoreChoice(const char* indexKey, int index, int category) {
  // Both keys are written before creatPlayer runs, so what it reads from the prefs is the new
  // choice.
  vz::PlayerPrefs::SetInt(indexKey, index);
  vz::PlayerPrefs::SetInt(store_keys::kCategory, category);
  if (ModelSelector* selector = ModelSelector::Instance()) selector->creatPlayer();
}

}  // namespace store_tab
