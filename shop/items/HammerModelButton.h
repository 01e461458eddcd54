#pragma once
// A hammer-model item: selecting it swaps the hammer's model.
#include "shop/items/ShopButtonAbstract.h"

namespace Zerv::ShopButtons {

class HammerModelButton : public ShopButtonAbstract {
 public:
  void SubscribeThisButtonTypeEvent() override;
  void HighlightIfAlreadySelected() override;
  void TriggerEvent() override;
};

}  // namespace Zerv::ShopButtons
