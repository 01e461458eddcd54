#pragma once
// The model store's window: its opening button, its four tab panels and its close.
#include "platform/core/object.h"
#include "shop/store/RegisteredInstance.h"

namespace vz {
class GameObject;
}

class StoreManager : public RegisteredInstance<StoreManager> {
 public:
  vz::Ref<vz::GameObject> storePanel;
  vz::Ref<vz::GameObject> storeButton;
  vz::Ref<vz::GameObject> newPanel, popularPanel, starPanel, exclusivePanel;

  void StoreButton();
  void newButton() { ShowTab(newPanel.get()); }
  void popularButton() { ShowTab(popularPanel.get()); }
  void starButton() { ShowTab(starPanel.get()); }
  void exclusiveButton() { ShowTab(exclusivePanel.get()); }
  void closeButton();

  void Start() override { ShowTab(nullptr); }

 private:
  void ShowTab(vz::GameObject* shown);
};
