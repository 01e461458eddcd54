#include <string>

#include "platform/core/game_object.h"
#include "services/social/Sceeneloadscript.h"
#include "tests/services/startup/startup_fixture.h"

namespace {

using vz::services::SocialService;

class SocialStartTest : public StartupTest {
 protected:
  // A scene with the script, started and given the frames the service needs to answer.
  void LoadSceneWithScript() {
    vz::World::Reset();
    vz::CreateGameObject("Sceeneloadscript").AddComponent<Sceeneloadscript>();
    Frames(3);
  }
};

TEST_F(SocialStartTest, TheFirstLoadInitialisesAndLogsActivationOnceLaterLoadsOnlyActivate) {
  LoadSceneWithScript();
  EXPECT_TRUE(SocialService::IsInitialized());
  LoadSceneWithScript();
  LoadSceneWithScript();
  const std::string events = Events();
  EXPECT_EQ(Count(events, "\"social.init\""), 1);
  EXPECT_EQ(Count(events, "\"social.activate_app\""), 3);
  EXPECT_EQ(Count(events, "fb_mobile_activate_app"), 1);
  EXPECT_EQ(Count(events, "\"analytics.init\""), 1) << "the product analytics start once per run";
}

TEST_F(SocialStartTest, AFailedInitialisationIsLoggedAndRetriedAtTheNextLoad) {
  SocialService::SetAvailableForTests(false);
  LoadSceneWithScript();
  EXPECT_NE(vz::TakeCapturedLog().find("OnInitComplete Failed"), std::string::npos);
  EXPECT_EQ(Count(Events(), "social.activate_app"), 0);

  SocialService::SetAvailableForTests(true);
  LoadSceneWithScript();
  EXPECT_EQ(Count(Events(), "fb_mobile_activate_app"), 1);
}

// The service answers at the next frame; a reload before then must not lose the
// activation of the run's first load.
TEST_F(SocialStartTest, AReloadBeforeTheServiceAnswersStillLogsTheActivation) {
  vz::CreateGameObject("Sceeneloadscript").AddComponent<Sceeneloadscript>();
  Frames(1);
  EXPECT_FALSE(SocialService::IsInitialized()) << "the answer is still to come";
  LoadSceneWithScript();
  LoadSceneWithScript();
  const std::string events = Events();
  EXPECT_EQ(Count(events, "fb_mobile_activate_app"), 1);
  EXPECT_EQ(Count(events, "\"social.init\""), 1);
}

}  // namespace
