/*
 * Drives the map manager through whole visits to the map: load, the one-second wait, the walk, the
 * arrival and the reload. Tests change the stored index or a fixture option, let frames pass, and
 * check the walker, the looks of the points, the cameras and the build count on either side of
 * each delay. The order matters: options and log capture are set before the load, and the next
 * index is stored before StartMapFollow. A reload replaces the manager, so a reference taken
 * earlier may be used only until then.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/core/SaveKeys.h"
#include "platform/core/log.h"
#include "tests/interface/map/map_world.h"

using vz::PlayerPrefs;

using vz::Vector3;

namespace {

class MapManagerTest : public map_test::MapWorld {
 protected:
  // All four objects must agree, so this is not the opposite of ShowsTheGame: a half-finished
  // switch fails both.
  bool ShowsTheMap() const {
    return !gameCam->activeSelf() && mapCam->activeSelf() && !canvas->activeSelf() && mapCanvas->activeSelf();
  }
  bool ShowsTheGame() const {
    return gameCam->activeSelf() && !mapCam->activeSelf() && canvas->activeSelf() && !mapCanvas->activeSelf();
  }
  static bool Running() { return map().anim->GetBool(MapManager::kRunParameter); }
};

TEST_F(MapManagerTest, OneSecondAfterTheLoadTheWalkerStandsOnThePointReachedAndPointsUpToItAreUnlocked) {
  for (int reached : {0, 2, 5}) {
    SCOPED_TRACE("levelmapIndex " + std::to_string(reached));
    Load(reached);
    // Just short of the one-second wait: the walker is still at 0.5, which is no trigger's
    // position, and no point has changed its look.
    Seconds(0.9f);
    EXPECT_DOUBLE_EQ(walker().percent(), kScenePercent);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(IsLocked(i)) << "point " << i;
    Seconds(0.2f);
    EXPECT_DOUBLE_EQ(walker().percent(), TriggerAt(reached));
    for (int i = 0; i < 6; ++i) {
      // With 2 reached, points 0 to 2 are unlocked and 3 to 5 stay locked.
      EXPECT_EQ(IsUnlocked(i), i <= reached) << "point " << i;
      EXPECT_EQ(IsLocked(i), i > reached) << "point " << i;
    }
    EXPECT_FALSE(map().isTriggerActive);
    EXPECT_EQ(walker().followSpeed, 0.0f);
    EXPECT_TRUE(ShowsTheGame());
  }
}

TEST_F(MapManagerTest, TheFirstWalkRunsFromPointZeroToPointOneWhichOpensAndTheSceneReloadsTwoAndAHalfSecondsLater) {
  vz::SetLogCapture(true);
  MapManager& m = LoadAndWalkTo(1);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(ShowsTheMap());
  EXPECT_EQ(walker().followSpeed, 3.0f);
  EXPECT_FALSE(m.isCameraFollowActive);

  EXPECT_NEAR(WalkUntilStopped(), 1.0f, 0.05f);  // 3 units at 3 units a second
  // The path is 15 units long, so 0.005 of it is 0.075 units, a little more than the 0.05 the
  // walker covers in one frame.
  EXPECT_NEAR(walker().percent(), TriggerAt(1), 0.005);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(IsOpened(1));
  EXPECT_TRUE(IsUnlocked(0));
  EXPECT_NE(vz::TakeCapturedLog().find("trigger hit"), std::string::npos);
  EXPECT_EQ(m.followerPointTR->position(), kFollowPoint);  // no camera follow on this walk
  EXPECT_TRUE(m.isTriggerActive);

  // This and the 0.2 s below bracket the reload delay: nothing at 2.4 s, a second build by 2.6 s.
  Seconds(2.4f);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ShowsTheMap());  // the map never switches back: the reload does
  Seconds(0.2f);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(ShowsTheGame());
  // Gets past the new scene's own one-second wait, after which the stored index 1 puts the walker
  // on point 1.
  Seconds(1.1f);
  EXPECT_TRUE(IsUnlocked(0));
  EXPECT_TRUE(IsUnlocked(1));
  EXPECT_TRUE(IsLocked(3));
  EXPECT_DOUBLE_EQ(walker().percent(), TriggerAt(1));
}

TEST_F(MapManagerTest, TheCameraFollowsFromTheWalkToPointThreeOn) {
  struct Case {
    int to;
    bool follows;
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE("walk to point " + std::to_string(c.to));
    MapManager& m = LoadAndWalkTo(c.to);
    // Read before the walk, because the flag is cleared again on arrival.
    EXPECT_EQ(m.isCameraFollowActive, c.follows);
    const Vector3 start = m.followerPointTR->position();
    // The follow point snaps once to the walker's z, keeping its own x and y.
    const float walkerZ = map_test::MapWorld::kSpacing * static_cast<float>(c.to - 1);
    const Vector3 expected = c.follows ? Vector3(kFollowPoint.x, kFollowPoint.y, walkerZ) : kFollowPoint;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(start[axis], expected[axis], 1e-4f) << "axis " << axis;
    WalkUntilStopped();
    const float arrived = m.followerPointTR->position().z;
    // In the one-second walk the gap grows from 0 to about 3 units, 1.5 on average, so a tenth of
    // it per second moves the point roughly 0.15.
    if (c.follows) {
      // Then it trails: about a tenth of the gap per second, never past the walker.
      EXPECT_GT(arrived, walkerZ + 0.05f);
      EXPECT_LT(arrived, walkerZ + 0.4f);
    } else {
      EXPECT_EQ(arrived, kFollowPoint.z);
    }
    EXPECT_FALSE(m.isCameraFollowActive);
    // Lets the frame after the stop pass first, so the position compared below is a settled one.
    Frames(1);
    const float stopped = m.followerPointTR->position().z;
    // Stays under the 2.5 s reload delay, so `m` still refers to the live manager.
    Seconds(1.0f);
    EXPECT_EQ(m.followerPointTR->position().z, stopped);  // the follow ended with the walk
  }
}

TEST_F(MapManagerTest, WithEveryPointReachedTheWalkIsSkippedAndTheSceneReloadsWithoutTheMap) {
  // The six points have indices 0 to 5, so 6 is the first index past the end and 9 is well beyond
  // it.
  for (int reached : {6, 9}) {
    SCOPED_TRACE("levelmapIndex " + std::to_string(reached));
    // Reset on each pass, so the counts of 1 and 2 below hold for both values.
    loads = 0;
    Load(reached);
    Seconds(1.1f);
    EXPECT_DOUBLE_EQ(walker().percent(), kScenePercent);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(IsLocked(i)) << "point " << i;
    map().StartMapFollow();
    EXPECT_TRUE(ShowsTheGame());
    EXPECT_FALSE(Running());
    EXPECT_EQ(walker().followSpeed, 0.0f);
    Seconds(2.4f);
    EXPECT_EQ(loads, 1);
    Seconds(0.2f);
    EXPECT_EQ(loads, 2);
  }
}

TEST_F(MapManagerTest, TheTriggersAreDisarmedBeforeAnyWalkAndForTheFirstTenthOfASecondOfOne) {
  Load(0);
  Seconds(1.1f);
  map().TriggerPoint();
  EXPECT_FALSE(IsOpened(0));
  // Longer than the 2.5 s delay, so a reload started by the ignored trigger would have shown up in
  // `loads`.
  Seconds(3.0f);
  EXPECT_EQ(loads, 1);

  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, 1);
  map().StartMapFollow();
  Seconds(0.05f);
  map().TriggerPoint();  // as a trigger crossed at the very start would
  EXPECT_TRUE(Running());
  EXPECT_EQ(walker().followSpeed, 3.0f);
  EXPECT_FALSE(IsOpened(1));
  EXPECT_FALSE(map().isTriggerActive);
  // Now 0.15 s into the walk, past the tenth of a second for which the trigger is disarmed.
  Seconds(0.1f);
  EXPECT_TRUE(map().isTriggerActive);
  EXPECT_TRUE(Running());
}

TEST_F(MapManagerTest, BonusPointsNeverShowALockAndShowTheirBoxFromThePointReachedOn) {
  Load(3);
  // Points 2 and 5 are bonus points.
  EXPECT_FALSE(point(2).lockedImage->activeSelf());
  // The fixture builds every point with its lock showing, so a hidden lock here is the work of the
  // code under test.
  EXPECT_FALSE(point(5).lockedImage->activeSelf());
  EXPECT_TRUE(point(3).lockedImage->activeSelf());
  Seconds(1.1f);
  EXPECT_TRUE(IsUnlocked(2));
  EXPECT_FALSE(point(2).box->activeSelf());
  EXPECT_FALSE(point(5).box->activeSelf());

  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, 4);
  map().StartMapFollow();
  EXPECT_FALSE(point(2).box->activeSelf());  // behind the walker
  EXPECT_TRUE(point(5).box->activeSelf());
  EXPECT_FALSE(point(4).box->activeSelf());  // a level point has no box to show

  // A walk to a bonus point shows its own box too.
  LoadAndWalkTo(2);
  EXPECT_TRUE(point(2).box->activeSelf());
  EXPECT_TRUE(point(5).box->activeSelf());
}

TEST_F(MapManagerTest, WhileTheMapIsShownTheHammerTurns1400DegreesPerUnscaledSecond) {
  Load(0);
  Frames(2);
  auto turnInOneFrame = [] {
    const vz::Quaternion before = map().hammer->localRotation();
    Frames(1);
    const vz::Quaternion after = map().hammer->localRotation();
    // The inverse on the left gives the turn in the hammer's own axes. The sign of the axis is
    // dropped below, since only its line matters.
    const vz::Vector3 axis = glm::axis(vz::quat::Inverse(before) * after);
    EXPECT_NEAR(std::abs(axis.x), 1.0f, 1e-3f);  // about its own x axis
    return AngleTurned(before, after);
  };
  // One frame is 1/60 s, so 700 degrees per second gives about 11.67 degrees before the map is
  // shown, and 1400 gives about 23.33 while it is.
  EXPECT_NEAR(turnInOneFrame(), 700.0f / 60.0f, 0.01f);
  vz::Time::set_timeScale(0.0f);
  EXPECT_NEAR(turnInOneFrame(), 700.0f / 60.0f, 0.01f);  // turning through a pause
  vz::Time::set_timeScale(1.0f);
  Seconds(1.0f);
  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, 1);
  map().StartMapFollow();
  EXPECT_NEAR(turnInOneFrame(), 1400.0f / 60.0f, 0.01f);
  vz::Time::set_timeScale(0.0f);
  EXPECT_NEAR(turnInOneFrame(), 1400.0f / 60.0f, 0.01f);
}

TEST_F(MapManagerTest, ABrokenStoredIndexBelowZeroIsLoggedAndTakenAsTheFirstPoint) {
  vz::SetLogCapture(true);
  Load(-3);
  Seconds(1.1f);
  EXPECT_NE(vz::TakeCapturedLog().find("\"levelmapIndex\" is -3"), std::string::npos);
  EXPECT_TRUE(IsUnlocked(0));
  EXPECT_TRUE(IsLocked(1));
  EXPECT_DOUBLE_EQ(walker().percent(), TriggerAt(0));
}

TEST_F(MapManagerTest, APathShortOfTriggersIsLoggedAndItsPointsWithoutATriggerCountAsReached) {
  // BuildPath reads this, so it must be set before Load. The four triggers belong to points 0 to
  // 3.
  triggerCount = 4;
  vz::SetLogCapture(true);
  Load(2);
  EXPECT_NE(vz::TakeCapturedLog().find("one trigger per map point (6 points, 4 triggers)"), std::string::npos);
  Seconds(1.1f);
  EXPECT_TRUE(IsUnlocked(2));
  // The walk to point 3 still has its trigger; point 4 has none, so that walk is skipped.
  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, 3);
  map().StartMapFollow();
  EXPECT_NEAR(WalkUntilStopped(), 1.0f, 0.05f);
  EXPECT_TRUE(IsOpened(3));
  Seconds(2.6f);
  EXPECT_EQ(loads, 2);
  Seconds(1.1f);
  // The reload has built a new manager, which map() looks up afresh. `loads` then goes from 2 to 3
  // without a walk.
  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, 4);
  map().StartMapFollow();
  EXPECT_TRUE(ShowsTheGame());
  Seconds(2.6f);
  EXPECT_EQ(loads, 3);
}

TEST_F(MapManagerTest, WithoutAGameManagerTheArrivalIsLoggedAndTheMapStaysPut) {
  withGameManager = false;
  vz::SetLogCapture(true);
  LoadAndWalkTo(1);
  WalkUntilStopped();
  EXPECT_TRUE(IsOpened(1));
  EXPECT_NE(vz::TakeCapturedLog().find("no GameManager"), std::string::npos);
  // Outlasts the 2.5 s delay, which shows that no reload is coming.
  Seconds(3.0f);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ShowsTheMap());
}

}  // namespace
