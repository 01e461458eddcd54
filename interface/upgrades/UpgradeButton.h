#pragma once
// One upgrade track's button on the level's start screen: buys the next level of the
// track with the wallet's points or takes it from a rewarded advertisement, keeps the
// live index field of the hammer settings equal to the stored level, and shows the
// price, the level, the gain and whether the player can afford it.
//
// PowerButton, RadiusAndScaleButton and StaminaButton are this class with their track.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

#include "interface/upgrades/UpgradeTrack.h"

class ZervEvents;
namespace vz {
class GameObject;
class Image;
class Text;
}  // namespace vz

class UpgradeButton : public vz::Component {
 public:
  VarovazuSettings* _s = nullptr;   // scene: the hammer settings
  Level1Costs* _sLevel1 = nullptr;  // scene: prices of the first level
  vz::Ref<vz::Text> costTMP;
  vz::Ref<vz::Text> levelTMP;
  vz::Ref<vz::GameObject> grayImageGO;
  vz::Ref<vz::GameObject> adImageGO;  // the badge: the upgrade can be had for an advertisement
  vz::Ref<vz::Image> upgradeImage;    // the face of an affordable button
  vz::Ref<vz::Text> increasePercentageTMP;
  int _levelIndex = 0;
  vz::Ref<ZervEvents> _zervEvents;
  bool _max = false;

  void Start() override;
  void OnApplicationQuit() override;

  void CheckAffordMoney();
  void OnSuccess();
  bool CanAfford() const;
  void UsePoint();
  void UpdateCostTMP();
  void UpdateIncreasePercentageTMP();
  void CloseIncreasePercentageTMP();

  // The track's level now (the live settings field), its bound in this level and the
  // price of the next level.
  int Index() const;
  int Bound() const;
  int Price() const;

 protected:
  explicit UpgradeButton(const UpgradeTrack& track) : track_(track) {}
  void Upgrade();
  void UpgradeByAd();

 private:
  void SetIndex(int index);
  void UpdateLevelTMP();
  void ShowMax();
  void ShowBadge(bool on);
  void ShowAffordable(bool on);
  void PlaySound(void (AudioManager::*sound)()) const;
  void LogOnce(const std::string& line) const;

  const UpgradeTrack& track_;
  mutable bool loggedBadSettings_ = false;  // broken tables are told once, not every check
};
