#pragma once
// An equipment item: selecting it announces its pieces (nothing puts them on yet).
#include "shop/items/ShopButtonAbstract.h"

namespace Zerv::ShopButtons {

class EquipmentButton : public ShopButtonAbstract {
 public:
  void SubscribeThisButtonTypeEvent() override;
  void HighlightIfAlreadySelected() override;
  void TriggerEvent() override;
};

}  // namespace Zerv::ShopButtons
