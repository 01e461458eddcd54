/*
 * Swaps the hat, glasses, bracelet and gloves shown on the hero. The public methods for each kind
 * only pick a Piece, which bundles the preference key, folder, attachment point and current
 * object; the shared Change and Create do the work. Change stores the chosen name in the
 * preferences, and that stored name also decides whether a later choice is new.
 */
#include "shop/cosmetics/EquipmentController.h"

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/storage/prefs.h"
#include "shop/cosmetics/StoredChoice.h"
#include "shop/events/ShopButtonController.h"

namespace Zerv::ShopButtons {

void EquipmentController::ChangeEquipment(const std::string& hatN, const std::string& glassesN,
                                          const std::string& braceletN, const std::string& glovesN) {
  ChangeHat(hatN);
  ChangeGlasses(glassesN);
  ChangeBracelet(braceletN);
  ChangeGloves(glovesN);
}

void EquipmentController::ChangeHat(const std::string& modelName) { Change(Hat(), modelName); }
void EquipmentController::ChangeGlasses(const std::string& modelName) { Change(Glasses(), modelName); }
void EquipmentController::ChangeBracelet(const std::string& modelName) { Change(Bracelet(), modelName); }
void EquipmentController::ChangeGloves(const std::string& modelName) { Change(Gloves(), modelName); }

vz::GameObject* EquipmentController::CreateHat(const std::string& modelName) { return Create(Hat(), modelName); }
vz::GameObject* EquipmentController::CreateGlasses(const std::string& modelName) {
  return Create(Glasses(), modelName);
}
vz::GameObject* EquipmentController::CreateBracelet(const std::string& modelName) {
  return Create(Bracelet(), modelName);
}
vz::GameObject* EquipmentController::CreateGloves(const std::string& modelName) { return Create(Gloves(), modelName); }

void EquipmentController::Change(const Piece& piece, const std::string& modelName) {
  // Choosing the stored name again does nothing: no object is destroyed or created and nothing is
  // written.
  if (IsStoredChoice(piece.key, modelName)) return;
  if (piece.current) vz::Destroy(piece.current.get());
  vz::PlayerPrefs::SetString(piece.key, modelName);
  // Piece holds references, so this assignment writes the controller's own _current field although
  // piece is const.
  piece.current = Create(piece, modelName);
}

vz::GameObject* EquipmentController::Create(const Piece& piece, const std::string& modelName) {
  // The strings are joined as they are, so the folder must bring its own separator: "Hats/" and
  // "3" give "Hats/3".
  vz::Prefab model = vz::Prefabs::Get(piece.folder + modelName);
  // A missing prefab or attachment point gives null, and no object is made.
  if (!model || !piece.attachment) return nullptr;
  vz::Transform& at = *piece.attachment;
  return &vz::Instantiate(model, at.position(), at.rotation(), &at);
}

bool EquipmentController::IsAlreadySelected(const std::string& modelName) const {
  return IsStoredChoice(pfHat, modelName);
}

void EquipmentController::SubscribeEvents() {
  ShopButtonController::ShopButtonClicked.Add(this, &EquipmentController::ShopButtonClickedOneTime);
}

}  // namespace Zerv::ShopButtons
