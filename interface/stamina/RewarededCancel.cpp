/*
 * Turns a click on the button into the rewarded-ad-cancelled event, raised through the hub when
 * the scene has one and directly on the class-level event otherwise.
 */
#include "interface/stamina/RewarededCancel.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

void RewarededCancel::Start() {
  _zervEvents = vz::FindObjectOfType<ZervEvents>();
  if (!button) {
    vz::LogError("RewarededCancel: no button set on \"" + gameObject().name() + "\"; the cancel is never reported");
    return;
  }
  button->onClick.Add(this, &RewarededCancel::Reset);
}

void RewarededCancel::Reset() {
  if (_zervEvents) {
    _zervEvents->OnRewadedAdCancelledEvent();
  } else {
    ZervEvents::OnRewardedAdCancelled.Raise();
  }
}
