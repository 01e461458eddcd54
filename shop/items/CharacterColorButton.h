#pragma once
// A character-colour item: selecting it dresses the hero in the item's colour.
#include "shop/items/ShopButtonAbstract.h"

namespace Zerv::ShopButtons {

class CharacterColorButton : public ShopButtonAbstract {
 public:
  void SubscribeThisButtonTypeEvent() override;
  void HighlightIfAlreadySelected() override;
  void TriggerEvent() override;
};

}  // namespace Zerv::ShopButtons
