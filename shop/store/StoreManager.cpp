/*
 * Opens and closes the store window and keeps at most one of its four tab panels active, since
 * every switch goes through ShowTab.
 */
#include "shop/store/StoreManager.h"

#include "platform/core/game_object.h"
#include "shop/store/NewPanelManager.h"
#include "shop/store/starPanelManager.h"

void StoreManager::ShowTab(vz::GameObject* shown) {
  for (vz::GameObject* panel : {newPanel.get(), popularPanel.get(), starPanel.get(), exclusivePanel.get()}) {
    if (panel) panel->SetActive(panel == shown);
  }
}

void StoreManager::StoreButton() {
  if (storePanel) storePanel->SetActive(true);
  // The window opens on the new tab whichever tab was shown before.
  newButton();
  if (storeButton) storeButton->SetActive(false);
  if (NewPanelManager* fresh = NewPanelManager::Instance()) {
    fresh->checkButtons();
    fresh->randomSelectorButtonCheck();
  }
  if (starPanelManager* star = starPanelManager::Instance()) star->checkButtons();
}

void StoreManager::closeButton() {
  if (storePanel) storePanel->SetActive(false);
  // Null equals no existing panel, so all four go off.
  ShowTab(nullptr);
  if (storeButton) storeButton->SetActive(true);
}
