/*
 * Clears all six events together, so a handler added before this call must be added again to be
 * heard.
 */
#include "shop/events/ShopButtonEvents.h"

namespace Zerv::ShopButtons {

void ShopButtonEvents::ResetEvents() {
  WeaponChange.Clear();
  CharacterMaterialChange.Clear();
  EquipmentChange.Clear();
  WeaponModelButtonClicked.Clear();
  CharacterMaterialButtonClicked.Clear();
  EquipmentButtonClicked.Clear();
}

}  // namespace Zerv::ShopButtons
