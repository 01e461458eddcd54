/*
 * Keeps the hero's colour in step with a name in the preferences. Start applies the stored name,
 * then waits for the shop's click event before listening to colour changes. Shop selections and
 * the debug number keys both end in ChangeCharacterMaterial, which stores a new name and has
 * CreateMaterial load and assign it.
 */
#include "shop/cosmetics/CharacterColorController.h"

#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/prefs.h"
#include "shop/cosmetics/DebugModelKeys.h"
#include "shop/cosmetics/StoredChoice.h"
#include "shop/events/ShopButtonController.h"
#include "shop/events/ShopButtonEvents.h"

namespace Zerv::ShopButtons {
void CharacterColorController::Start() {
  const std::string name = StoredChoice(pfCharacterMaterial);
  _characterMaterialName = name;
  // Called directly, because ChangeCharacterMaterial would return early: the name just read is the
  // stored one.
  CreateMaterial(name);
  SubscribeEvents();
}

void CharacterColorController::Update() {
  // With 2 and 5 pressed in the same frame both are applied in that order, so 5 remains.
  for (const std::string& digit : DebugModelKeysDown()) ChangeCharacterMaterial(digit);
}

void CharacterColorController::SubscribeEvents() {
  ShopButtonController::ShopButtonClicked.Add(this, &CharacterColorController::ShopButtonClickedOneTime);
}

void CharacterColorController::UnsubscribeEvents() {
  ShopButtonController::ShopButtonClicked.Remove(this, &CharacterColorController::ShopButtonClickedOneTime);
}

void CharacterColorController::ShopButtonClickedOneTime() {
  ShopButtonEvents::CharacterMaterialChange.Add(this, &CharacterColorController::ChangeCharacterMaterial);
}

void CharacterColorController::ChangeCharacterMaterial(std::string characterMaterialName) {
  if (IsAlreadySelected(characterMaterialName)) return;
  vz::PlayerPrefs::SetString(pfCharacterMaterial, characterMaterialName);
  CreateMaterial(characterMaterialName);
}

std::shared_ptr<vz::Material> CharacterColorController::CreateMaterial(const std::string& characterMaterialName) {
  // The name is the last part of the path: with the default folder, "3" gives "Buttons/Character
  // Colors/3".
  const std::string path = materialAdress + characterMaterialName;
  std::shared_ptr<vz::Material> material = vz::Material::Load(path);
  if (!material) {
    // The hero keeps the colour it wears rather than going blank.
    vz::LogError("CharacterColorController: no colour material at \"" + path + "\"; the hero keeps its colour");
    return _currentMaterial;
  }
  if (_smrHead) _smrHead->set_sharedMaterial(material);
  if (_smrBody) _smrBody->set_sharedMaterial(material);
  for (vz::Ref<vz::MeshRenderer>& skin : _smrSkin) {
    if (skin) skin->set_sharedMaterial(material);
  }
  // Remembered after a successful load only, so a later failed load can return the last material
  // that was applied.
  _currentMaterial = material;
  return material;
}

bool CharacterColorController::IsAlreadySelected(const std::string& modelName) const {
  return IsStoredChoice(pfCharacterMaterial, modelName);
}

}  // namespace Zerv::ShopButtons
