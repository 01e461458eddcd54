#pragma once
// The first-play tutorial picture: decided once per installation ("playedOneTime"),
// shown only on the first level. It fades in one frame after the start tap, fades out
// while the pointer is held and back in at each release, and goes for good when the
// level is won or lost. The pointer events outlive the scene, so its handlers leave when
// it is disabled.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/motion/tween/tween.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
class Image;
}  // namespace vz

class TutorialImageController : public vz::Component {
 public:
  static constexpr const char* pfPlayedOneTime = "playedOneTime";

  vz::Ref<vz::GameObject> tutorialImageGO;  // scene
  vz::Ref<vz::Image> tutorialImage;         // taken one frame after the start step
  float _colorA = 0.0f;                     // 0..255
  vz::Tween _tween;
  float incT = 1.0f;
  float decT = 0.2f;

  void Start() override;
  void OnDisable() override;

  // Hub handlers.
  void OnGameStart();
  void OnSuccess();
  void OnFail();
  // Pointer handlers; the position is not used.
  void OnPointerPressed(vz::Vector3 position);
  void OnPointerRemoved(vz::Vector3 position);

  vz::Routine StartRoutine();
  vz::Routine DelayedGameStart();

 private:
  // Tweens the picture's alpha (in 1/255 steps) to `target` over `duration` seconds,
  // from whatever alpha it shows now.
  void FadeTo(float target, float duration, bool killRunning);
  void ShowAlpha(float colorA);
  void HideForGood();
  void SubscribeHub();
  void UnsubscribeHub();
  void SubscribePointer();
  void UnsubscribePointer();

  bool hiddenForGood_ = false;
  bool hubSubscribed_ = false;
  bool pointerSubscribed_ = false;
};
