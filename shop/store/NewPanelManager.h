#pragma once
// The model store's new tab: model 0 is free (`newButtonsDefault`), models 1 on are
// locked by stored flags that nothing sets yet; a free-points flight of icons for show.
#include "platform/core/object.h"
#include "platform/time/routine.h"
#include "shop/store/RegisteredInstance.h"
#include "shop/store/StoreTab.h"

namespace vz {
class Image;
class RectTransform;
}  // namespace vz

class NewPanelManager : public RegisteredInstance<NewPanelManager> {
 public:
  vz::Ref<vz::RectTransform> moneyTargetIcon;
  vz::Ref<vz::Image> moneyIconFirstPoint;
  vz::Ref<vz::RectTransform> randomButton;
  vz::Ref<vz::RectTransform> getfreeButton;
  vz::Ref<vz::Button> newButtonsDefault;
  store_tab::Buttons newButtons;  // entry i: model i + 1
  vz::Ref<vz::Button> unlockModelButton;
  bool RandomSelector = true;

  void button1() { ChooseModel(1); }
  void button2() { ChooseModel(2); }
  void button3() { ChooseModel(3); }
  void button4() { ChooseModel(4); }
  void button5() { ChooseModel(5); }
  void button6() { ChooseModel(6); }
  void selectCheckButton(vz::Button* button);
  void checkButtons();
  void randomSelectorButtonCheck();
  void randomOpennewPanel();
  void freeMoneyButton();
  void _freeMoneyButton();
  void newPAnelActive();
  void createModel();
  // The start step's highlight pass; the other tabs run it after their selections.
  void HighlightPass();

  void Start() override { HighlightPass(); }

 private:
  void ChooseModel(int k);
  vz::Button* ButtonOfModel(int index);
  void ClearAllFrames();
  vz::Routine Flight();
  vz::Routine FlyIcon();
};
