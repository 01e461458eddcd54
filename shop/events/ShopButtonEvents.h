#pragma once
// The shop's six class-level events: the item buttons announce a selection to the
// cosmetics controllers and to the other buttons of their kind. Cleared when the holder
// is created, so handlers of an unloaded scene go with the old scene.
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "shop/items/Equipment.h"

namespace vz {
class GameObject;
}

namespace Zerv::ShopButtons {

class ShopButtonEvents : public vz::Component {
 public:
  static inline vz::Event<std::string> WeaponChange;
  static inline vz::Event<std::string> CharacterMaterialChange;
  static inline vz::Event<Equipment> EquipmentChange;
  static inline vz::Event<vz::GameObject*> WeaponModelButtonClicked;
  static inline vz::Event<vz::GameObject*> CharacterMaterialButtonClicked;
  static inline vz::Event<vz::GameObject*> EquipmentButtonClicked;

  void WeaponChangeEvent(const std::string& modelName) { WeaponChange.Raise(modelName); }
  void CharacterMaterialChangeEvent(const std::string& colorName) { CharacterMaterialChange.Raise(colorName); }
  void EquipmentChangeEvent(const Equipment& equipment) { EquipmentChange.Raise(equipment); }
  void WeaponModelButtonClickedEvent(vz::GameObject* button) { WeaponModelButtonClicked.Raise(button); }
  void CharacterMaterialButtonClickedEvent(vz::GameObject* button) { CharacterMaterialButtonClicked.Raise(button); }
  void EquipmentButtonClickedEvent(vz::GameObject* button) { EquipmentButtonClicked.Raise(button); }

  static void ResetEvents();

  void Awake() override { ResetEvents(); }
};

}  // namespace Zerv::ShopButtons
