#pragma once
// A game scene's frame loop with a fresh store (the interface fixture), the shop's
// class-level events emptied, and hammer templates that are plain named objects.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "shop/events/ShopButtonController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/ShopMenuController.h"
#include "tests/interface/interface_fixture.h"

namespace shop_test {

class ShopTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ClearShopEvents();
  }
  void TearDown() override {
    SceneTest::TearDown();
    ClearShopEvents();
  }

  // A template under `folder` whose instance is named after the template.
  static void RegisterModel(const std::string& folder, const std::string& name) {
    const std::string path = folder + name;
    vz::Prefabs::Register(
        {path, [path](vz::Transform* parent) -> vz::GameObject& { return vz::CreateGameObject(path, parent); }});
  }

 private:
  static void ClearShopEvents() {
    Zerv::ShopButtons::ShopButtonEvents::ResetEvents();
    Zerv::ShopButtons::ShopButtonController::ShopButtonClicked.Clear();
    Zerv::ShopButtons::ShopButtonController::ShopExitButtonClicked.Clear();
    Zerv::ShopButtons::ShopMenuController::OnSelect.Clear();
  }
};

}  // namespace shop_test
