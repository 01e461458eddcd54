/*
 * Builds the start-up scene in code, creating one object per service and wiring its assets
 * straight after the component is added. BuildStartupScene runs the steps in sequence, and the
 * gate, which holds the splash video and the remote configuration, comes last, after the trackers,
 * push notifications and advertising.
 */
#include "scenes/startup_scene.h"

#include "platform/core/game_object.h"
#include "platform/storage/resources.h"
#include "scenes/parts/ads.h"
#include "scenes/parts/splash.h"
#include "services/analytics/AttributionTracker.h"
#include "services/gameops/RemoteConfig.h"
#include "services/gameops/RemoteConfigTracker.h"
#include "services/gameops/VariableGroupLoadedEvent.h"
#include "services/social/PushNotificationManager.h"
#include "services/startup/ObrixInitializationManager.h"

namespace scenes {
namespace {

// The splash is built first because the gate keeps a pointer to its player, so that player has to
// live as long as the gate uses it.
void Gate() {
  vz::VideoPlayer& splash = BuildSplash();
  Obrix::ObrixInitializationManager& gate =
      vz::CreateGameObject("ObrixInitializationManager").AddComponent<Obrix::ObrixInitializationManager>();
  gate.remoteConfig = vz::Resources::Load<Obrix::GameOps::RemoteConfig>("Settings/RemoteConfig");
  gate.videoPlayer = &splash;
}

void Attribution() {
  vz::GameObject& go = vz::CreateGameObject("AttributionTracker");
  auto& tracker = go.AddComponent<Obrix::Analytics::AttributionTracker>();
  tracker.attributionEvent =
      vz::Resources::Load<Obrix::Analytics::UserAttributedEvent>("Analytics/UserAttributedEvent");
  tracker.settings = vz::Resources::Load<Obrix::Settings>("Settings/ObrixSettings");
}

}  // namespace

void BuildStartupScene() {
  vz::GameObject& tracker = vz::CreateGameObject("RemoteConfigTracker");
  // The event asset goes in right after the component is added, before the gate gets its
  // configuration.
  tracker.AddComponent<Obrix::GameOps::RemoteConfigTracker>().variableGroupLoaded =
      vz::Resources::Load<Obrix::GameOps::VariableGroupLoadedEvent>("Analytics/VariableGroupLoadedEvent");
  Attribution();
  vz::CreateGameObject("PushNotificationManager").AddComponent<Obrix::PushNotification::PushNotificationManager>();
  BuildAdvertisingManager();
  Gate();
}

}  // namespace scenes
