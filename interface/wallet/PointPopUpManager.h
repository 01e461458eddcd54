#pragma once
// The point wallet: one point per knocked-off brick, kept in memory (`point`) and in the
// preferences store under "point", shown in a label that pulses when refreshed, with a
// pop-up effect at a brick every sixth point.
//
// Other parts reach it through Instance(). The upgrade buttons read and write `point`
// directly and then store it and call UpdatePointTMP(point); every change made through
// the wallet's own operations is stored at once. `point` holds the stored total from the
// creation step on, so the buttons' start steps may run before the wallet's.
#include <cstdint>
#include <vector>

#include "gameplay/core/Singleton.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/motion/tween/tween.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace vz

class PointPopUpManager : public Singleton<PointPopUpManager> {
 public:
  static constexpr int kPopUpEvery = 6;
  static constexpr int kDebugMoney = 99999;

  vz::Ref<vz::Text> pointTMP;                       // scene: the total's label
  std::vector<vz::Ref<vz::ParticleSystem>> popUps;  // scene: taken in turn
  int popUpCount = 0;
  int popUpIndex = 0;
  int point = 0;
  vz::Ref<vz::GameObject> pointTextGO;   // scene: pulsed with the icon on a refresh
  vz::Ref<vz::GameObject> pointImageGO;  // scene
  vz::Vector3 targetScale1{1.2f, 1.2f, 1.2f};
  vz::Vector3 targetScale0{1.0f, 1.0f, 1.0f};
  float minDelay = 1.0f;
  float maxDelay = 2.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // One knocked-off brick at `tr`: exactly one point, whatever the amount says.
  void PointPopUp(vz::Transform& tr, int amountOfPoint);
  void UpdatePointTMP(int p);
  void UsePoint(int upgradePoint);
  bool CanAffordUpgradeCost(int upgradePoint) const;
  // Debug money: the total becomes 99999 (the Space key runs it too).
  void AddMoneyButton();
  // Debug: wins the level at once.
  void NextLevelButton();
  void IncreasePopUpIndex();

 private:
  void StorePoint() const;
  vz::Tween Pulse(vz::GameObject& go);
  vz::Routine DelayRandom(vz::Ref<vz::ParticleSystem> popUp, vz::Ref<vz::Transform> tr);

  vz::Tween _tween0, _tween1;
  bool loggedNoPopUps_ = false;
};
