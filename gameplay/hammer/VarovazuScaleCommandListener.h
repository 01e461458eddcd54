#pragma once
// The hammer's size follows its radius-and-scale level: the stored level on every
// upgrade, the live (golden-hammer) level when the throw controller asks, and 1.5 once
// the leaderboard opens. One scale tween at a time; a new one starts where the last stood.
#include "platform/core/component.h"
#include "platform/motion/tween/tween.h"

class VarovazuSettings;

class VarovazuScaleCommandListener : public vz::Component {
 public:
  static constexpr float kTweenSeconds = 0.75f;
  static constexpr float kLeaderboardScale = 1.5f;

  VarovazuSettings* _s = nullptr;  // scene: the hammer settings
  int _index = 0;                  // the stored level read last
  vz::Tween _tween;

  void Start() override;
  void OnDisable() override;

  // Hub handler of OnHammerScaleChanged.
  void SetScale();
  void SetScaleWithGoldenHammerOperation();
  // Hub handler of LeaderboardOpened.
  void OnLeaderboardOpened();

 private:
  void TweenTo(float scale);
};
