#pragma once
// The reward screen after a won level. The level's points are already in the wallet (one
// per brick); the screen shows them, swings a needle over five multiplier zones with the
// multiplied reward under it, shows the wallet total and starts the leaderboard's climb.
// A rewarded advertisement pays the level's points again by the factor under the needle
// and leads on to the map walk; the plain next pays nothing more. Either way coin icons
// fly from the reward to the wallet.
#include <string>
#include <vector>

#include "gameplay/core/SaveKeys.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
class RectTransform;
class Text;
}  // namespace vz

class DashBoard;

class MenuManager : public vz::Component {
 public:
  static constexpr const char* pfTotalPoint = save_keys::kPoint;
  static constexpr int kZoneCount = 5;

  vz::Ref<vz::Text> totalPointTMP;
  vz::Ref<vz::GameObject> buttonCollectPanel;  // scene: hidden until 1.5 s after the start
  vz::Ref<vz::RectTransform> noTnxButton;
  vz::Ref<vz::RectTransform> ADVButton;           // carries the advertisement button
  vz::Ref<vz::RectTransform> coinIconFirstPoint;  // each flying coin is a copy of it
  vz::Ref<vz::RectTransform> coinIconTargetPoint;
  vz::Ref<vz::Text> pointText;
  vz::Ref<vz::Text> pointADVtext;
  vz::Ref<vz::RectTransform> needle;
  std::vector<int> ADVmultiple;  // the factor of each zone, zone 0 (the far left) first
  std::vector<vz::Ref<vz::Text>> ADVmultipleText;
  vz::Ref<DashBoard> leaderboard;
  int ADVFactor = 2;
  float turnAngle = 20.0f;  // degrees either side of zero
  bool needleRotActive = true;

  void Start() override;

  void OpenButtonCollectPanel();
  void OpenNoThxButton();
  // The advertisement button: it stops the needle on the factor it shows.
  void AdvertiesmentNextButton();
  // The rewarded advertisement's reward.
  void AdvNextButtonWithMultiply();
  // The plain next: the points already earned, nothing more.
  void NextButton();
  void UpdateTotalPointTMP();

  // The zone under a needle at `angle` degrees; a border angle belongs to the zone below.
  static int ZoneOf(float angle);

  vz::Routine needleRotation();
  vz::Routine DelayOneFrame();
  vz::Routine moneyMoveCalling();
  vz::Routine scoreMoveCalling();
  vz::Routine moneyMoveTarget(vz::Ref<vz::RectTransform> first, vz::Ref<vz::RectTransform> last);

 private:
  void LabelZones();
  int FactorOf(int zone) const;
  void ShowTotal(int total);
  vz::Routine FlyCoins(int count);
  static vz::RectTransform& CopyIcon(vz::RectTransform& icon);

  int shownTotal_ = 0;  // what the counting-up total shows
};
