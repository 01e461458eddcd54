/*
 * Connects a colour item to the shop events and to the colour controller. A selection raises the
 * change event with the item's name and then the clicked event with this button's object; the
 * highlight is found by asking the controller whether that name is the stored one.
 */
#include "shop/items/CharacterColorButton.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "shop/cosmetics/CharacterColorController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/ShopButton_Info.h"

namespace Zerv::ShopButtons {

void CharacterColorButton::SubscribeThisButtonTypeEvent() {
  ShopButtonEvents::CharacterMaterialButtonClicked.Add(static_cast<ShopButtonAbstract*>(this),
                                                       &ShopButtonAbstract::AnyButtonClicked);
}

void CharacterColorButton::HighlightIfAlreadySelected() {
  CharacterColorController* controller = vz::FindObjectOfType<CharacterColorController>();
  if (!controller)
    vz::LogError("CharacterColorButton: no CharacterColorController in the scene to ask about \"" +
                 gameObject().name() + "\"");
  // With no controller or no info the highlight is turned off.
  SetHighlight(controller && info && controller->IsAlreadySelected(info->rewardNameAsNumber));
}

void CharacterColorButton::TriggerEvent() {
  if (!info) return;
  if (ShopButtonEvents* events = Events()) {
    events->CharacterMaterialChangeEvent(info->rewardNameAsNumber);
    events->CharacterMaterialButtonClickedEvent(&gameObject());
  }
  RaisePowerUp();
}

}  // namespace Zerv::ShopButtons
