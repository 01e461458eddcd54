/*
 * Turns a radius-and-scale level into a size: the level indexes scaleValues and TweenTo eases the
 * transform to the entry found there. SetScale works from the stored level, so a temporary raise
 * of the live settings doesn't affect it. SetScaleWithGoldenHammerOperation works from the live
 * level, which the throw controller must therefore raise before calling.
 */
#include "gameplay/hammer/VarovazuScaleCommandListener.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/motion/tween/shortcuts.h"

void VarovazuScaleCommandListener::Start() {
  ZervEvents::OnHammerScaleChanged.Add(this, &VarovazuScaleCommandListener::SetScale);
  ZervEvents::LeaderboardOpened.Add(this, &VarovazuScaleCommandListener::OnLeaderboardOpened);
  SetScale();
}

// The leaderboard handler stays: the hub drops it at the next scene load.
void VarovazuScaleCommandListener::OnDisable() {
  ZervEvents::OnHammerScaleChanged.Remove(this, &VarovazuScaleCommandListener::SetScale);
}

void VarovazuScaleCommandListener::SetScale() {
  _index = hammer_tables::StoredRadiusAndScaleIndex();
  // Done ahead of the settings check, so the hammer sits on its parent's origin even when its size
  // can't be chosen.
  transform().set_localPosition(vz::vec3::kZero);
  if (!_s) {
    vz::LogError("VarovazuScaleCommandListener: no VarovazuSettings set; the hammer keeps its size");
    return;
  }
  TweenTo(hammer_tables::At(_s->scaleValues, _index, "scaleValues", "stored \"expRadAndScaleIndex\"", 1.0f));
}

void VarovazuScaleCommandListener::SetScaleWithGoldenHammerOperation() {
  if (!_s) return;
  TweenTo(hammer_tables::At(_s->scaleValues, _s->expRadAndScaleIndex, "scaleValues", "expRadAndScaleIndex", 1.0f));
}

void VarovazuScaleCommandListener::OnLeaderboardOpened() { transform().set_localScale(vz::Vector3(kLeaderboardScale)); }

void VarovazuScaleCommandListener::TweenTo(float scale) {
  // Two running tweens would both write the scale every frame, so the old one is dropped first,
  // without jumping to its end value.
  if (_tween.IsActive()) _tween.Kill(false);
  _tween = vz::DOScale(transform(), scale, kTweenSeconds);
  _tween.SetEase(vz::Ease::OutBounce);
}
