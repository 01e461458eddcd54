/*
 * Connects a scene's buttons and countdown object to the interstitial unit. Start does the
 * binding, a button press goes to the unit's Show, and the unit's OnTimer comes back to
 * ActivateTimer.
 */
#include "services/ads/InterstitialGameObject.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace Obrix::Ads {

void InterstitialGameObject::Start() {
  if (!adUnit) {
    vz::LogError("InterstitialGameObject \"" + gameObject().name() + "\": no interstitial unit; nothing is bound");
    return;
  }
  adUnit->OnTimer.Add(this, &InterstitialGameObject::ActivateTimer);
  subscribed_ = true;
  for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
    vz::Button* button = it->showButton.get();
    if (!button) {
      vz::LogError("InterstitialGameObject: placement \"" + it->placementName + "\" has no button; skipped");
      continue;
    }
    // The name is captured by copy, so the handler does not depend on the loop's iterator.
    button->AddListener(this, [this, name = it->placementName] { adUnit->Show(name); });
  }
}

void InterstitialGameObject::OnDestroy() {
  // subscribed_ stays false when Start found no unit, so nothing is removed that was never added.
  if (subscribed_ && adUnit) adUnit->OnTimer.Remove(this, &InterstitialGameObject::ActivateTimer);
  subscribed_ = false;
}

void InterstitialGameObject::ActivateTimer() {
  if (timer) timer->SetActive(true);
}

}  // namespace Obrix::Ads
