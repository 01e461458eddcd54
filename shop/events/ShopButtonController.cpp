#include "shop/events/ShopButtonController.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"

namespace Zerv::ShopButtons {
namespace {

void SetActive(vz::Ref<vz::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void ShopButtonController::Awake() {
  ShopButtonClicked.Clear();
  ShopExitButtonClicked.Clear();
}

void ShopButtonController::Start() { ZervEvents::GameStart.Add(this, &ShopButtonController::OnStart); }

void ShopButtonController::ShopButtonFunction() {
  SetActive(mainCanvasGO, false);
  // Activating first: the event holder on the shop canvas clears its events at its
  // creation, before the handlers that join on the first opening subscribe.
  SetActive(shopCanvasGO, true);
  if (isShopOpenedOneTime) return;
  isShopOpenedOneTime = true;
  ShopButtonClicked.Raise();
}

void ShopButtonController::ShopExitButtonFunction() {
  SetActive(mainCanvasGO, true);
  SetActive(shopCanvasGO, false);
  ShopExitButtonClicked.Raise();
}

void ShopButtonController::OnStart() { SetActive(shopButtonGO, false); }

}  // namespace Zerv::ShopButtons
