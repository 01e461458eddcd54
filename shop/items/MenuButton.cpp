/*
 * The tabs subscribe to one shared event and a click raises it with the clicked tab's panel, so
 * the clicked tab too shows its panel through Check.
 */
#include "shop/items/MenuButton.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "shop/items/ShopMenuController.h"

namespace Zerv::ShopButtons {

// ShopMenuController clears this event in its Awake, so a subscription made before that would be
// lost.
void MenuButton::Start() { ShopMenuController::OnSelect.Add(this, &MenuButton::Check); }

void MenuButton::OnClick() { ShopMenuController::OnSelect.Raise(itemPanelGO.get()); }

void MenuButton::Check(vz::GameObject* clickedGO) {
  vz::LogVerbose("MenuButton: panel " + (clickedGO ? clickedGO->name() : std::string("none")));
  if (itemPanelGO) itemPanelGO->SetActive(itemPanelGO.get() == clickedGO);
}

}  // namespace Zerv::ShopButtons
