/*
 * Awake decides which copy stays and Start then asks the unit for its banner; a duplicate's
 * destroy request is what Start tests, so it shows nothing on its way out.
 */
#include "services/ads/BannerGameObject.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Obrix::Ads {

void BannerGameObject::Awake() {
  if (!persist) return;
  if (_instance && _instance.get() != this) {
    vz::Destroy(&gameObject());
    return;
  }
  _instance = this;
  vz::DontDestroyOnLoad(gameObject());
}

void BannerGameObject::Start() {
  if (gameObject().destroyRequested()) return;  // a later copy on its way out
  if (!adUnit) {
    vz::LogError("BannerGameObject \"" + gameObject().name() + "\": no banner unit; no banner is shown");
    return;
  }
  adUnit->Show();
}

}  // namespace Obrix::Ads
