/*
 * Connects an equipment item to the shop events and the equipment controller. A selection sends
 * the whole equipment record, then this button's object, while the highlight is looked up by the
 * item's reward name.
 */
#include "shop/items/EquipmentButton.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "shop/cosmetics/EquipmentController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/ShopButton_Info.h"

namespace Zerv::ShopButtons {

void EquipmentButton::SubscribeThisButtonTypeEvent() {
  // The handler is a member of the base class, so the subscriber is passed as a base pointer too.
  ShopButtonEvents::EquipmentButtonClicked.Add(static_cast<ShopButtonAbstract*>(this),
                                               &ShopButtonAbstract::AnyButtonClicked);
}

void EquipmentButton::HighlightIfAlreadySelected() {
  EquipmentController* controller = vz::FindObjectOfType<EquipmentController>();
  if (!controller)
    vz::LogError("EquipmentButton: no EquipmentController in the scene to ask about \"" + gameObject().name() + "\"");
  SetHighlight(controller && info && controller->IsAlreadySelected(info->rewardNameAsNumber));
}

void EquipmentButton::TriggerEvent() {
  // A slot without info announces nothing and raises no power-up.
  if (!info) return;
  if (ShopButtonEvents* events = Events()) {
    events->EquipmentChangeEvent(info->equipment);
    events->EquipmentButtonClickedEvent(&gameObject());
  }
  RaisePowerUp();
}

}  // namespace Zerv::ShopButtons
