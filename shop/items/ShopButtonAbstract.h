#pragma once
// One item slot of a shop page: shows its item as owned or not owned, counts the
// rewarded advertisements watched for it, and selects it. The three kinds differ in the
// events they raise and the controller they ask whether the item is the one worn.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
class Image;
class Text;
}  // namespace vz

namespace Zerv::ShopButtons {

class ShopButtonEvents;
class ShopButton_Info;

class ShopButtonAbstract : public vz::Component {
 public:
  vz::Ref<ShopButtonEvents> _events;
  const ShopButton_Info* info = nullptr;
  vz::Ref<vz::Image> img;
  vz::Ref<vz::Image> selectImg;
  vz::Ref<vz::GameObject> highlightedImgGO;
  vz::Ref<vz::GameObject> imgGO;
  vz::Ref<vz::GameObject> grayImgGO;
  vz::Ref<vz::GameObject> selectImgGO;
  vz::Ref<vz::GameObject> adButtonHolder;
  vz::Ref<vz::Text> remainingAdTMP;
  int numberOfAdsWatched = 0;

  virtual void SubscribeThisButtonTypeEvent() = 0;
  virtual void HighlightIfAlreadySelected() = 0;
  virtual void OnBoughtWithMoney() {}
  virtual void OnAdWatched();
  virtual void OnSelected();
  virtual void TriggerEvent() = 0;

  void GetInfoFromInserter(const ShopButton_Info* shopButtonInfo);
  void Initialize();
  void NotingComesFromInserter();
  void AnyButtonClicked(vz::GameObject* clickedButtonGO);
  void UpdateRemaininAdText();
  void UIElementsSituationWhenOwnThisObject();
  void UIElementsSituationWhenNotOwnThisObject();
  void WatchedAdCountWhenAdWatched();
  bool IsRewardEarned();
  void WhatedAdCountWhenBuyed();

  void Awake() override;
  void Start() override { SubscribeThisButtonTypeEvent(); }

 protected:
  // The highlight shows exactly when the kind's controller says the item is worn.
  void SetHighlight(bool on);
  // Both are needed by every selection; a missing one is logged, never dereferenced.
  ShopButtonEvents* Events();
  void RaisePowerUp();

 private:
  vz::Routine LookUpEvents();
  bool Owned() const;
};

}  // namespace Zerv::ShopButtons
