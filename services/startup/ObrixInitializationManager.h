#pragma once
// The start-up gate: plays the splash clip and meanwhile starts remote configuration;
// once the clip has ended and remote configuration has reported completion, it starts
// the advertising service and loads the game scene.
#include "platform/core/component.h"
#include "platform/services/video_player.h"
#include "services/gameops/RemoteConfig.h"

namespace Obrix {

class ObrixInitializationManager : public vz::Component {
 public:
  static constexpr int kGameSceneIndex = 1;

  GameOps::RemoteConfig* remoteConfig = nullptr;
  vz::Ref<vz::VideoPlayer> videoPlayer;
  bool _remoteConfigInitialized = false;

  void Awake() override;
  void Start() override;
  void VideoPlayerOnLoopPointReached(vz::VideoPlayer* source);
  vz::Routine WaitForRemoteConfig();
};

}  // namespace Obrix
