/*
 * Checks the start-up gate, which loads the game scene only when the opening clip has ended and
 * remote configuration has reported completion. The fixture registers a start-up scene that builds
 * the gate and a game scene that merely counts its loads, and the tests step frames and watch that
 * count. Log searches start from the position of an earlier message where the order of two steps
 * matters. A separate test covers the video player's end signal, on which the gate's timing rests.
 */
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/video_player.h"
#include "services/gameops/RemoteConfig.h"
#include "services/startup/ObrixInitializationManager.h"
#include "tests/services/startup/startup_fixture.h"
#include "tests/services/test_support.h"

namespace {

using Obrix::ObrixInitializationManager;

class GateTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Has to come before the scene loads, because BuildGate copies the remoteConfig pointer that
    // an override may set here.
    PrepareServices();
    vz::SceneManager::Register(0, "Startup", [this] { BuildGate(); });
    vz::SceneManager::Register(1, "Game", [this] { ++gameLoads; });
    vz::SceneManager::LoadSceneNow(0);
  }
  // What the services hold when the start-up scene loads, on the freshly reset engine.
  virtual void PrepareServices() {}
  // Without a remote configuration asset the gate treats remote configuration as
  // completed at its start step.
  void BuildGate() {
    vz::GameObject& go = vz::CreateGameObject("Gate");
    player = &go.AddComponent<vz::VideoPlayer>();
    // Short enough to be over within the 45 frames of the first test, yet still running after 20.
    player->clipLength = 0.5f;
    gate = &go.AddComponent<ObrixInitializationManager>();
    gate->videoPlayer = player;
    gate->remoteConfig = remoteConfig;
  }
  Obrix::GameOps::RemoteConfig* remoteConfig = nullptr;
  vz::VideoPlayer* player = nullptr;
  ObrixInitializationManager* gate = nullptr;
  int gameLoads = 0;
};

TEST_F(GateTest, WhenRemoteConfigIsDoneFirstTheGameLoadsRightAfterTheClip) {
  Frames(20);
  EXPECT_EQ(gameLoads, 0) << "the clip is still playing";
  EXPECT_TRUE(player->isPlaying());
  Frames(25);
  EXPECT_EQ(gameLoads, 1);
  const std::string log = vz::TakeCapturedLog();
  const auto waiting = log.find("Waiting for remote config initialization");
  ASSERT_NE(waiting, std::string::npos);
  // Searching from the waiting message onwards proves the order of the two, not just that both
  // were logged.
  EXPECT_NE(log.find("Remote config initialization completed", waiting), std::string::npos);
}

TEST_F(GateTest, WhenTheClipEndsFirstTheGateWaitsForRemoteConfig) {
  Frames(1);
  // The first frame has already run the gate's start step, which set this flag. Clearing it any
  // earlier would have no effect, as that step would set it again.
  gate->_remoteConfigInitialized = false;  // as if the service had not answered yet
  Frames(60);
  EXPECT_EQ(gameLoads, 0);
  std::string log = vz::TakeCapturedLog();
  EXPECT_NE(log.find("Waiting for remote config initialization"), std::string::npos);
  EXPECT_EQ(log.find("Remote config initialization completed"), std::string::npos);

  gate->_remoteConfigInitialized = true;
  Frames(3);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_NE(vz::TakeCapturedLog().find("Remote config initialization completed"), std::string::npos);
}

// The gate with the remote configuration asset and its service, fetching from a source
// of remote keys, and an advertising service that accepts the key.
class GateWithRemoteConfigTest : public GateTest {
 protected:
  void PrepareServices() override {
    using vz::services::RemoteConfigService;
    services_test::WriteFile(sources_ / "config.json", R"({"G_a": 5})");
    RemoteConfigService::SetUrl(services_test::FileUrl(sources_ / "config.json"));
    vz::ads::AdServiceOptions options;
    options.initializeSeconds = 0.05f;
    vz::ads::AdService::Configure(options);
    vz::ads::AdService::SetSdkKey(std::string(86, 'k'));
    // Hands the asset to the base fixture, whose BuildGate runs right after this and gives it to
    // the gate.
    remoteConfig = &config_;
  }
  void TearDown() override {
    GateTest::TearDown();
    // The address is kept by the service and not by this fixture, so it would otherwise still
    // point into this test's folder in later tests.
    vz::services::RemoteConfigService::SetUrl("");
  }
  Obrix::GameOps::RemoteConfig config_;
  services_test::TempDir sources_;
};

TEST_F(GateWithRemoteConfigTest, TheAdvertisingServiceStartsOnceTheClipHasEndedAndTheGameSceneFollows) {
  Frames(20);
  EXPECT_TRUE(gate->_remoteConfigInitialized) << "completion is reported once the fetch is issued";
  EXPECT_EQ(gameLoads, 0) << "the clip is still playing";
  // The service needs 0.05 s to initialise, three frames at 60 a second, so six would be enough
  // had it started with the scene.
  Frames(6);  // the initialisation report would have come by now
  EXPECT_FALSE(vz::ads::AdService::IsInitialized()) << "not before the clip's end";
  Frames(20);
  ASSERT_EQ(gameLoads, 1);
  Frames(6);
  EXPECT_TRUE(vz::ads::AdService::IsInitialized());
  const std::string log = vz::TakeCapturedLog();
  const auto completed = log.find("Remote config initialization completed");
  ASSERT_NE(completed, std::string::npos);
  EXPECT_NE(log.find("ads: service initialised", completed), std::string::npos);
}

TEST(VideoPlayerTest, ReportsTheEndOnceOrAtEveryLoop) {
  struct Case {
    bool looping;
    int expectedEnds;
  };
  // 100 frames at 1/60 s cover 1.67 s, which holds three full lengths of the 0.5 s clip, at 0.5,
  // 1.0 and 1.5 s. Without looping, only the first end is reported.
  for (const Case c : {Case{false, 1}, Case{true, 3}}) {
    vz::World::Reset();
    vz::Time::Reset();
    vz::GameObject& go = vz::CreateGameObject("Splash");
    auto& player = go.AddComponent<vz::VideoPlayer>();
    player.clipLength = 0.5f;
    player.isLooping = c.looping;
    int ends = 0;
    player.loopPointReached.Add(nullptr, vz::OperationKey{}, [&](vz::VideoPlayer*) { ++ends; });
    player.Play();
    test_support::clock::Frames(100, 1.0f / 60);  // 1.67 s
    EXPECT_EQ(ends, c.expectedEnds) << (c.looping ? "looping" : "once");
    EXPECT_EQ(player.isPlaying(), c.looping);
  }
  // This test has no fixture to clean up after it, and the last player's handler still refers to
  // the local ends, which is gone by now.
  vz::World::Reset();
}

}  // namespace
