/*
 * Checks how a group's first load becomes a published event. Load hands the group to the tracker,
 * which waits for the next frame and then publishes the group's values under the event type, a dot
 * and the group's name; the fixture's recording proxy keeps the result. Further tests cover a
 * single tracker surviving scene changes, a load with no tracker, and a group destroyed before its
 * report is due.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "tests/services/remote_config_fixture.h"

namespace {

using Obrix::GameOps::RemoteConfig;
using Obrix::GameOps::RemoteConfigTracker;
using services_test::Published;
using services_test::RemoteConfigRun;
using services_test::TestGroup;

class RemoteConfigTrackerTest : public RemoteConfigRun {
 protected:
  void SetUp() override {
    RemoteConfigRun::SetUp();
    // The tracker points at this same event, so the short type gives names such as "E.G".
    loadedEvent_.eventType = "E";
  }
};

TEST_F(RemoteConfigTrackerTest, PublishesOneFrameLaterTheValuesOfThatMomentAsEDotG) {
  AddTracker();
  Frame();
  Activate(R"({"G_a": 5})");
  TestGroup g;
  RemoteConfig::Load(g);
  EXPECT_TRUE(published_->events.empty()) << "not within the load's frame";
  // The payload below holds 77 and not the remote 5, as the values are read when the event is
  // published and not when the group is loaded.
  g.a = 77;  // the game writes before the next frame

  Frame();
  ASSERT_EQ(published_->events.size(), 1u);
  EXPECT_EQ(published_->events[0],
            (Published{"E.G", R"({"a":77,"b":false,"disabled":false,"text":"asset","list":[1],"ratio":0.6})"}));
  Frame();
  EXPECT_EQ(published_->events.size(), 1u);
}

TEST_F(RemoteConfigTrackerTest, EveryFirstLoadIsReportedOnceEvenWithoutRemoteKeys) {
  AddTracker();
  Frame();
  // Four loads follow, but only the first of g and the first of h count, giving two events in load
  // order.
  TestGroup g, h("H");
  RemoteConfig::Load(g);
  RemoteConfig::Load(h);
  RemoteConfig::Load(g);
  Frame();
  RemoteConfig::Load(h);
  Frame();
  ASSERT_EQ(published_->events.size(), 2u);
  EXPECT_EQ(published_->events[0].name, "E.G");
  EXPECT_EQ(published_->events[1].name, "E.H");
  EXPECT_EQ(published_->events[0].data, Obrix::Analytics::DumpCompact(TestGroup().ToJson()));
}

TEST_F(RemoteConfigTrackerTest, TheFirstTrackerOutlivesSceneLoadsAndLaterOnesDestroyThemselves) {
  // The scene registry is static and its functions capture this fixture, so it is emptied here and
  // again at the end, before the fixture is destroyed.
  vz::SceneManager::ClearRegistry();
  vz::SceneManager::Register(0, "Startup", [this] { AddTracker("first"); });
  vz::SceneManager::Register(1, "Game", [this] { AddTracker("second"); });
  vz::SceneManager::LoadSceneNow(0);
  RemoteConfigTracker* first = RemoteConfigTracker::_instance.get();
  ASSERT_NE(first, nullptr);

  for (int load = 0; load < 2; ++load) {
    vz::SceneManager::LoadScene(1);
    // LoadScene only requests the load, unlike LoadSceneNow; the two frames let it happen and let
    // the surplus tracker disappear.
    Frame();
    Frame();
    EXPECT_EQ(RemoteConfigTracker::_instance.get(), first);
    EXPECT_EQ(vz::FindObjectsOfType<RemoteConfigTracker>().size(), 1u);
  }
  TestGroup g;
  RemoteConfig::Load(g);
  Frame();
  // One event, not one per tracker created: only the survivor reports.
  EXPECT_EQ(published_->events.size(), 1u);
  vz::SceneManager::ClearRegistry();
}

TEST_F(RemoteConfigTrackerTest, WithoutATrackerTheLoadCompletesAndTheLostReportIsLogged) {
  Activate(R"({"G_a": 5})");
  TestGroup g;
  bool calledBack = false;
  RemoteConfig::Load(g, [&] { calledBack = true; });
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(g.a, 5);
  // Only the report is lost; the value has been applied and the call-back made.
  EXPECT_NE(vz::TakeCapturedLog().find("the load of \"G\" is not reported"), std::string::npos);
  Frame();
  EXPECT_TRUE(published_->events.empty());
}

TEST_F(RemoteConfigTrackerTest, AGroupGoneBeforeTheNextFrameIsNotReported) {
  AddTracker();
  Frame();
  {
    TestGroup g;
    RemoteConfig::Load(g);
  }
  // The group was destroyed when the block closed, so the pending report must notice that and not
  // read it.
  Frame();
  EXPECT_TRUE(published_->events.empty());
}

}  // namespace
