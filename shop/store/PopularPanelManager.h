#pragma once
// The model store's popular tab: model 0 is unlocked by a claim pop-up whose picture
// fills in and offers the claim; the other models have no way to unlock yet.
#include <vector>

#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/time/routine.h"
#include "shop/store/RegisteredInstance.h"
#include "shop/store/StoreTab.h"

namespace vz {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace vz

class PopularPanelManager : public RegisteredInstance<PopularPanelManager> {
 public:
  store_tab::Buttons popularButtons;
  std::vector<vz::Ref<vz::Image>> fillImage;  // entry 0: the pop-up's picture, copied
  vz::Ref<vz::GameObject> fillImagePanel;
  vz::Ref<vz::Transform> fillImagePoint;
  vz::Ref<vz::Text> ratioText;
  int fillFactorImage = 1;
  vz::Ref<vz::GameObject> claimButtonAdv;
  vz::Ref<vz::GameObject> loseButton;
  vz::Prefab fxParticle;
  vz::Ref<vz::Transform> fxParticlePoint;

  void button1() { ChooseModel(1); }
  void button2() { ChooseModel(2); }
  void button3() { ChooseModel(3); }
  void button4() { ChooseModel(4); }
  void button5() { ChooseModel(5); }
  void button6() { ChooseModel(6); }
  void selectCheckButton(vz::Button* button);
  void checkButtons();
  void popularPAnelActive() { checkButtons(); }
  void createModel();
  void openModelImage() { advFunction(); }
  void advFunction();
  void ImageFill(vz::Image* img, int oldRatio);
  void claimButtonAd() { claimAdv(); }
  void claimAdv();
  void loseitButton();
  void HighlightPass();

  void Start() override;

 private:
  void ChooseModel(int k);
  void ClosePopUp();
  vz::Routine setImageFill(vz::Ref<vz::Image> img);
  bool FillSucceeds() const;
  vz::Ref<vz::GameObject> _picture;  // the copy shown by the open pop-up
};
