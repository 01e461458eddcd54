#pragma once
// The shop's tab switch: a tab click announces its item panel, and every tab shows its
// own panel exactly when it is the one announced.
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace vz {
class GameObject;
}

namespace Zerv::ShopButtons {

class ShopMenuController : public vz::Component {
 public:
  static inline vz::Event<vz::GameObject*> OnSelect;

  void OnSelectEvent(vz::GameObject* menuitemPanel) { OnSelect.Raise(menuitemPanel); }

  void Awake() override { OnSelect.Clear(); }
};

}  // namespace Zerv::ShopButtons
