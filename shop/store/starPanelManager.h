#pragma once
// The model store's star tab: star model i unlocks after three presses of its unlock
// button (no advertisement is shown behind them yet).
#include "platform/core/object.h"
#include "shop/store/RegisteredInstance.h"
#include "shop/store/StoreTab.h"

class starPanelManager : public RegisteredInstance<starPanelManager> {
 public:
  // Presses that unlock a star model.
  static constexpr int kUnlockCount = 3;

  store_tab::Buttons starButtons;
  store_tab::Buttons advButtons;  // entry i unlocks star model i; its second child holds the count

  void button1() { ChooseModel(1); }
  void button2() { ChooseModel(2); }
  void button3() { ChooseModel(3); }
  void button4() { ChooseModel(4); }
  void button5() { ChooseModel(5); }
  void button6() { ChooseModel(6); }
  void adv1() { Unlock(1); }
  void adv2() { Unlock(2); }
  void adv3() { Unlock(3); }
  void adv4() { Unlock(4); }
  void adv5() { Unlock(5); }
  void adv6() { Unlock(6); }
  void _adv1() { Count(1); }
  void _adv2() { Count(2); }
  void _adv3() { Count(3); }
  void _adv4() { Count(4); }
  void _adv5() { Count(5); }
  void _adv6() { Count(6); }
  void selectCheckButton(vz::Button* button);
  void checkButtons();
  void starPAnelActive() { checkButtons(); }
  void createModel();
  void buttonActivation(vz::Button* button, bool active) { store_tab::SetInteractable(button, active); }
  void HighlightPass();

  void Start() override { HighlightPass(); }

 private:
  void ChooseModel(int k);
  void Unlock(int k);
  void Count(int k);
  void ShowCount(int i, int count);
};
