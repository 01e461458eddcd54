#pragma once
// Opens and closes the shop canvas. The first opening in a scene is announced (the
// cosmetics controllers start listening to selections then), every exit too; the shop
// button hides at the start tap, so the shop is used before the level starts only.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

namespace Zerv::ShopButtons {

class ShopButtonController : public vz::Component {
 public:
  vz::Ref<vz::GameObject> mainCanvasGO;
  vz::Ref<vz::GameObject> shopCanvasGO;
  vz::Ref<vz::GameObject> shopButtonGO;
  static inline vz::Event<> ShopButtonClicked;
  static inline vz::Event<> ShopExitButtonClicked;
  bool isShopOpenedOneTime = false;

  void ShopButtonFunction();
  void ShopExitButtonFunction();
  void OnStart();
  void ShopButtonClickedEvent() { ShopButtonClicked.Raise(); }
  void ShopExitButtonClickedEvent() { ShopExitButtonClicked.Raise(); }

  void Awake() override;
  void Start() override;
};

}  // namespace Zerv::ShopButtons
