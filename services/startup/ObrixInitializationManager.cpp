/*
 * Holds back the game scene until two things have happened: the splash clip has ended and the
 * configuration flag is set. The clip's end starts a coroutine that looks at the flag once a
 * frame, so either may come first. When the wait is over, advertising starts and scene 1 is
 * loaded.
 */
#include "services/startup/ObrixInitializationManager.h"

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Obrix {

void ObrixInitializationManager::Awake() {
  if (!videoPlayer) {
    // Without a clip there is no end to wait for: the gate waits for remote configuration only.
    vz::LogError("ObrixInitializationManager: no splash video player; starting without the splash");
    StartCoroutine(WaitForRemoteConfig());
    return;
  }
  videoPlayer->loopPointReached.Add(this, &ObrixInitializationManager::VideoPlayerOnLoopPointReached);
  videoPlayer->Play();
}

void ObrixInitializationManager::Start() {
  if (!remoteConfig) {
    vz::LogError("ObrixInitializationManager: no remote configuration asset; the game starts without remote values");
    // Opens the gate by hand; with no asset there is no callback to set the flag, and the
    // coroutine would wait forever.
    _remoteConfigInitialized = true;
    return;
  }
  vz::Ref<ObrixInitializationManager> self(this);
  // The answer may come after this component is gone, so the reference is tested before the flag
  // is written.
  remoteConfig->Initialize([self] {
    if (self) self->_remoteConfigInitialized = true;
  });
}

void ObrixInitializationManager::VideoPlayerOnLoopPointReached(vz::VideoPlayer*) {
  StartCoroutine(WaitForRemoteConfig());
}

vz::Routine ObrixInitializationManager::WaitForRemoteConfig() {
  vz::Log("Waiting for remote config initialization");
  while (!_remoteConfigInitialized) co_await vz::next_frame();
  vz::Log("Remote config initialization completed");
  vz::ads::AdService::Initialize();
  vz::SceneManager::LoadScene(kGameSceneIndex);
}

}  // namespace Obrix
