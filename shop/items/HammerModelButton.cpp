/*
 * Connects a hammer-model item to the shop events and the hammer controller. A selection announces
 * the model name first and the clicked button second; the highlight comes from comparing the
 * item's name with the controller's stored choice.
 */
#include "shop/items/HammerModelButton.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "shop/cosmetics/HammerModelController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/ShopButton_Info.h"

namespace Zerv::ShopButtons {

void HammerModelButton::SubscribeThisButtonTypeEvent() {
  ShopButtonEvents::WeaponModelButtonClicked.Add(static_cast<ShopButtonAbstract*>(this),
                                                 &ShopButtonAbstract::AnyButtonClicked);
}

void HammerModelButton::HighlightIfAlreadySelected() {
  HammerModelController* controller = vz::FindObjectOfType<HammerModelController>();
  if (!controller)
    vz::LogError("HammerModelButton: no HammerModelController in the scene to ask about \"" + gameObject().name() +
                 "\"");
  SetHighlight(controller && info && controller->IsAlreadySelected(info->rewardNameAsNumber));
}

void HammerModelButton::TriggerEvent() {
  if (!info) return;
  // Only the two announcements depend on the events holder; RaisePowerUp below runs without it as
  // well.
  if (ShopButtonEvents* events = Events()) {
    events->WeaponChangeEvent(info->rewardNameAsNumber);
    events->WeaponModelButtonClickedEvent(&gameObject());
  }
  RaisePowerUp();
}

}  // namespace Zerv::ShopButtons
