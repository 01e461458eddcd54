/*
 * Keeps a press count per star model in PlayerPrefs and turns it into button state. An unlock
 * press goes through Unlock to Count, which saves the new count and has checkButtons redraw every
 * row. A model press goes through ChooseModel, which stores the choice first and then moves the
 * frame.
 */
#include "shop/store/starPanelManager.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/NewPanelManager.h"
#include "shop/store/StoreKeys.h"

namespace {
using namespace store_keys;
}  // namespace

void starPanelManager::HighlightPass() {
  store_tab::ClearFrames(starButtons);
  // The stored index belongs to this tab just while the stored category is the star tab; otherwise
  // no star frame is lit.
  if (vz::PlayerPrefs::GetInt(kCategory) == kStarTab) {
    store_tab::SetFrame(store_tab::At(starButtons, vz::PlayerPrefs::GetInt(kStarModel), "star"), true);
  }
}

void starPanelManager::selectCheckButton(vz::Button* button) {
  store_tab::ClearFrames(starButtons);
  store_tab::SetFrame(button, true);
  // ChooseModel has stored the choice by now, so the new tab's pass runs with the star tab as the
  // category.
  if (NewPanelManager* fresh = NewPanelManager::Instance()) fresh->HighlightPass();
}

void starPanelManager::ChooseModel(int k) {
  store_tab::StoreChoice(kStarModel, k - 1, kStarTab);
  selectCheckButton(store_tab::At(starButtons, k - 1, "star"));
}

void starPanelManager::ShowCount(int i, int count) {
  // The index is not range-checked here: checkButtons stays within the list and Count has passed
  // it through At.
  vz::Button* unlock = advButtons[static_cast<std::size_t>(i)].get();
  if (!unlock || unlock->transform().childCount() < 2) return;
  if (auto* label = unlock->transform().GetChild(1)->gameObject().GetComponent<vz::Text>()) {
    label->text = std::to_string(count) + "/" + std::to_string(kUnlockCount);
  }
}

void starPanelManager::checkButtons() {
  HighlightPass();
  for (std::size_t i = 0; i < advButtons.size(); ++i) {
    const int count = vz::PlayerPrefs::GetInt(Adv(static_cast<int>(i)));
    ShowCount(static_cast<int>(i), count);
    vz::LogVerbose("starPanelManager: " + Adv(static_cast<int>(i)) + " = " + std::to_string(count));
    vz::Button* star = i < starButtons.size() ? starButtons[i].get() : nullptr;
    if (count == kUnlockCount) {
      if (advButtons[i]) {
        advButtons[i]->gameObject().SetActive(false);
        advButtons[i]->set_interactable(false);
      }
      store_tab::SetInteractable(star, true);
    } else {
      store_tab::SetInteractable(star, false);
    }
  }
}

void starPanelManager::Unlock(int k) {
  store_tab::SetInteractable(store_tab::At(advButtons, k - 1, "star unlock"), false);
  Count(k);
}

void starPanelManager::Count(int k) {
  vz::Button* unlock = store_tab::At(advButtons, k - 1, "star unlock");
  if (!unlock) return;
  // This must come before checkButtons, which turns the button off again at the last press. With a
  // stored count of 2, the press saves 3, the label reads 3/3, the unlock button disappears and
  // the star button becomes interactable.
  unlock->set_interactable(true);
  const int count = vz::PlayerPrefs::GetInt(Adv(k - 1)) + 1;
  vz::PlayerPrefs::SetInt(Adv(k - 1), count);
  ShowCount(k - 1, count);
  checkButtons();
}

void starPanelManager::createModel() {
  if (ModelSelector* selector = ModelSelector::Instance()) selector->creatPlayer();
}
