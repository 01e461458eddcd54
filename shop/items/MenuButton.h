#pragma once
// One tab of the shop: shows its item panel when clicked and hides it when another tab
// is.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

namespace Zerv::ShopButtons {

class MenuButton : public vz::Component {
 public:
  vz::Ref<vz::GameObject> itemPanelGO;

  void OnClick();
  void Check(vz::GameObject* clickedGO);

  void Start() override;
};

}  // namespace Zerv::ShopButtons
