/*
 * Runs the new tab's choice, lock looks and icon flight. A press goes through ChooseModel, which
 * stores the index and tab before any frame is drawn, since a highlight pass reads the stored
 * choice. Lock state comes from the newbutton flags, and the two check methods also decide whether
 * the unlock button stays visible. The flight is separate: one coroutine launches the icons, and
 * each icon moves and removes itself.
 */
#include "shop/store/NewPanelManager.h"

#include "platform/core/game_object.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_object.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/StoreKeys.h"
#include "shop/store/starPanelManager.h"

namespace {

using namespace store_keys;

constexpr int kFlightIcons = 70;
constexpr float kFlightSpacing = 0.01f;
constexpr float kIconSpeed = 5000.0f;
constexpr float kArrivedWithin = 10.0f;

// Flag i belongs to newButtons[i], and so to model i + 1; model 0 is never looked up here.
bool Unlocked(int i) { return vz::PlayerPrefs::GetInt(NewButton(i)) == 1; }

}  // namespace

vz::Button* NewPanelManager::ButtonOfModel(int index) {
  if (index == 0) return newButtonsDefault.get();
  return store_tab::At(newButtons, index - 1, "new");
}

void NewPanelManager::ClearAllFrames() {
  store_tab::ClearFrames(newButtons);
  store_tab::SetFrame(newButtonsDefault.get(), false);
}

void NewPanelManager::HighlightPass() {
  ClearAllFrames();
  if (vz::PlayerPrefs::GetInt(kCategory) == kNewTab)
    store_tab::SetFrame(ButtonOfModel(vz::PlayerPrefs::GetInt(kNewModel)), true);
}

void NewPanelManager::selectCheckButton(vz::Button* button) {
  ClearAllFrames();
  store_tab::SetFrame(button, true);
  if (starPanelManager* star = starPanelManager::Instance()) star->HighlightPass();
}

// k counts from 1: button 3 stores index 2 and frames newButtons[1], because index 0 is the
// default button.
void NewPanelManager::ChooseModel(int k) {
  store_tab::StoreChoice(kNewModel, k - 1, kNewTab);
  selectCheckButton(ButtonOfModel(k - 1));
}

void NewPanelManager::checkButtons() {
  int unlocked = 0;
  for (std::size_t i = 0; i < newButtons.size(); ++i) {
    const bool open = Unlocked(static_cast<int>(i));
    store_tab::LockLook(newButtons[i].get(), open);
    unlocked += open ? 1 : 0;
  }
  if (unlockModelButton && unlocked == static_cast<int>(newButtons.size()) - 1) {
    unlockModelButton->gameObject().SetActive(false);
  }
  store_tab::SetInteractable(unlockModelButton.get(), false);
}

// Stops at the first locked model, so this hides the unlock button only when every flag is set; an
// empty list counts as that too.
void NewPanelManager::randomSelectorButtonCheck() {
  int i = 0;
  while (i < static_cast<int>(newButtons.size()) && Unlocked(i)) ++i;
  if (unlockModelButton && i == static_cast<int>(newButtons.size())) unlockModelButton->gameObject().SetActive(false);
}

void NewPanelManager::randomOpennewPanel() {
  if (randomButton) store_tab::SetInteractable(randomButton->gameObject().GetComponent<vz::Button>(), false);
  // Shown before the checks, which can only hide it.
  if (unlockModelButton) unlockModelButton->gameObject().SetActive(true);
  // LockLook settles which buttons are interactable, and the frame clearing in selectCheckButton
  // depends on that.
  checkButtons();
  selectCheckButton(ButtonOfModel(vz::PlayerPrefs::GetInt(kNewModel)));
  randomSelectorButtonCheck();
}

void NewPanelManager::newPAnelActive() {
  checkButtons();
  randomSelectorButtonCheck();
}

void NewPanelManager::createModel() {
  if (ModelSelector* selector = ModelSelector::Instance()) selector->creatPlayer();
}

void NewPanelManager::freeMoneyButton() {
  if (getfreeButton) store_tab::SetInteractable(getfreeButton->gameObject().GetComponent<vz::Button>(), false);
  _freeMoneyButton();
}

// The flight is for show: no points are added.
void NewPanelManager::_freeMoneyButton() {
  StartCoroutine(Flight());
  if (getfreeButton) store_tab::SetInteractable(getfreeButton->gameObject().GetComponent<vz::Button>(), true);
}

// Launches 70 icons 0.01 s apart, about 0.7 s in all, without waiting for any to arrive.
vz::Routine NewPanelManager::Flight() {
  for (int i = 0; i < kFlightIcons; ++i) {
    StartCoroutine(FlyIcon());
    co_await vz::seconds(kFlightSpacing);
  }
}

vz::Routine NewPanelManager::FlyIcon() {
  if (!moneyIconFirstPoint || !moneyTargetIcon || !getfreeButton) co_return;
  const vz::Image& model = *moneyIconFirstPoint;
  vz::RectTransform& copy = vz::CreateUIObject("Flying Icon", &getfreeButton->transform());
  copy.set_sizeDelta(model.rectTransform().sizeDelta());
  copy.transform().set_position(model.transform().position());
  auto& image = copy.gameObject().AddComponent<vz::Image>();
  image.sprite = model.sprite;
  image.color = model.color;
  // Keeps the icons from taking clicks meant for the controls beneath them.
  image.raycastTarget = false;
  vz::Ref<vz::RectTransform> icon = &copy;
  // Either object may be destroyed while the coroutine waits, so both are tested again each frame;
  // losing the target ends the flight, and the icon is still removed.
  while (icon && moneyTargetIcon &&
         vz::vec3::Distance(icon->transform().position(), moneyTargetIcon->transform().position()) > kArrivedWithin) {
    // The step scales with frame time: at 0.02 s it is 5000 * 0.02 = 100 units.
    const vz::Vector3 next = vz::vec3::MoveTowards(
        icon->transform().position(), moneyTargetIcon->transform().position(), kIconSpeed * vz::Time::deltaTime());
    icon->transform().set_position(next);
    co_await vz::next_frame();
  }
  if (icon) vz::Destroy(&icon->gameObject());
}
