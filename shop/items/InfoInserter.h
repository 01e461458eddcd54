#pragma once
// Pages a panel's item assets into its fixed row of item slots, with a left and a right
// arrow. Page p (from 1) of S slots shows the items S(p-1) to Sp-1; every enabling of the
// panel shows page 1 again.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class Button;
}

namespace Zerv::ShopButtons {

class ShopButton_Info;
class ShopButtonAbstract;

class InfoInserter : public vz::Component {
 public:
  std::vector<const ShopButton_Info*> buttonInfos;
  std::vector<vz::Ref<ShopButtonAbstract>> shopButtons;
  int _buttonInfosCount = 0;
  int _maxButtonOnScreenCount = 0;
  int _iDontKnow = 1;
  vz::Ref<vz::Button> leftArrow;
  vz::Ref<vz::Button> rightArrow;

  void Do(int startIndex, int maxIndex);
  void OnLeftButtonClicked();
  void OnRightButtonClicked();

  void Start() override;
  void OnEnable() override;

 private:
  vz::Routine ShowFirstPage();
  void ShowPage();
  void SetInteractable(vz::Ref<vz::Button>& arrow, bool on);
};

}  // namespace Zerv::ShopButtons
