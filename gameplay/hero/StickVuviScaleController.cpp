#include "gameplay/hero/StickVuviScaleController.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/motion/tween/shortcuts.h"

void StickVuviScaleController::Start() { ZervEvents::PowerUp.Add(this, &StickVuviScaleController::PowerUp); }

void StickVuviScaleController::PowerUp() {
  if (_tween.IsActive()) _tween.Kill(false);
  vz::Transform& t = transform();
  vz::Ref<StickVuviScaleController> self(this);
  // The shrink is not kept: a punch during it kills nothing, the two overlap.
  _tween = vz::DOScale(t, vector3One * scaleFactor, kHalfDuration).SetEase(ease0).OnComplete([self] {
    if (self) vz::DOScale(self->transform(), self->vector3One, kHalfDuration).SetEase(self->ease1);
  });
}
