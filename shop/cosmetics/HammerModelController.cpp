/*
 * Manages two hammer objects under this transform: the chosen one, tied to a stored name, and a
 * temporary golden one. Shop selections and the debug number keys go through ChangeHammer, which
 * replaces the chosen object and stores its name. The golden events hide and show the chosen
 * object instead of destroying it, so its stored name is untouched by the golden time.
 */
#include "shop/cosmetics/HammerModelController.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/storage/prefs.h"
#include "shop/cosmetics/DebugModelKeys.h"
#include "shop/cosmetics/StoredChoice.h"
#include "shop/events/ShopButtonController.h"
#include "shop/events/ShopButtonEvents.h"

namespace Zerv::ShopButtons {
void HammerModelController::Start() {
  const std::string name = StoredChoice(pfHammerModel);
  _hammerModelName = name;
  // Created directly, since ChangeHammer would take the stored name as already selected and make
  // nothing.
  _currentHammer = CreateHammer(name);
  SubscribeEvents();
}

void HammerModelController::Update() {
  for (const std::string& digit : DebugModelKeysDown()) ChangeHammer(digit);
}

void HammerModelController::SubscribeEvents() {
  ZervEvents::GoldenHammerAdWatched.Add(this, &HammerModelController::ChangeToGolden);
  ZervEvents::GoldenHammerTimeEnd.Add(this, &HammerModelController::GoldenTimeEnd);
  ShopButtonController::ShopButtonClicked.Add(this, &HammerModelController::ShopButtonClickedOneTime);
}

void HammerModelController::UnsubscribeEvents() {
  ZervEvents::GoldenHammerAdWatched.Remove(this, &HammerModelController::ChangeToGolden);
  ZervEvents::GoldenHammerTimeEnd.Remove(this, &HammerModelController::GoldenTimeEnd);
  ShopButtonEvents::WeaponChange.Remove(this, &HammerModelController::ChangeHammer);
}

void HammerModelController::ShopButtonClickedOneTime() {
  ShopButtonEvents::WeaponChange.Add(this, &HammerModelController::ChangeHammer);
}

void HammerModelController::ChangeHammer(std::string modelName) {
  if (IsAlreadySelected(modelName)) return;
  // Must come before the assignment below, which overwrites the handle to the old object.
  if (_currentHammer) vz::Destroy(_currentHammer.get());
  vz::PlayerPrefs::SetString(pfHammerModel, modelName);
  _currentHammer = CreateHammer(modelName);
}

vz::GameObject* HammerModelController::CreateHammer(const std::string& modelName) {
  // If "5" has no template, model "1" is made instead; if "1" or the golden "-1" has none, the
  // result is null. ChangeToGolden relies on that null to bring the chosen hammer back.
  if (vz::GameObject* made = Instantiate(modelName)) return made;
  // A hammer with no head cannot be thrown convincingly: show the first model instead.
  if (modelName == "1" || modelName == kGoldenModel) return nullptr;
  vz::LogError("HammerModelController: no hammer model \"" + modelAdress + modelName + "\"; showing model 1");
  return Instantiate("1");
}

vz::GameObject* HammerModelController::Instantiate(const std::string& modelName) {
  vz::Prefab model = vz::Prefabs::Get(modelAdress + modelName);
  if (!model) return nullptr;
  vz::Transform& at = transform();
  return &vz::Instantiate(model, at.position(), at.rotation(), &at);
}

void HammerModelController::ChangeToGolden() {
  if (_currentHammer) _currentHammer->SetActive(false);
  // GoldenTimeEnd hides the golden object without destroying it, so one from an earlier round may
  // still exist here.
  if (_goldenHammer) vz::Destroy(_goldenHammer.get());
  _goldenHammer = CreateHammer(kGoldenModel);
  // Without a golden model the chosen one stays in the hand rather than none.
  if (!_goldenHammer && _currentHammer) _currentHammer->SetActive(true);
}

void HammerModelController::GoldenTimeEnd() {
  if (_goldenHammer) _goldenHammer->SetActive(false);
  if (_currentHammer) _currentHammer->SetActive(true);
}

bool HammerModelController::IsAlreadySelected(const std::string& modelName) const {
  return IsStoredChoice(pfHammerModel, modelName);
}

}  // namespace Zerv::ShopButtons
