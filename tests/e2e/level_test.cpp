/*
 * Drives the first level to its win and on to the second, and in another test restarts it before
 * any brick falls. Both tests wait on LevelStands first, because the later steps read the brick
 * count and brick list that a finished build leaves behind. The win test hands bricks to a
 * CollisionSphere one at a time, so the success event can be checked on both sides of its
 * threshold.
 */
#include <vector>

#include "game_fixture.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/Builder.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/game_object.h"

namespace {

bool LevelStands() {
  Builder* builder = vz::FindObjectOfType<Builder>();
  return builder && builder->_isLoaded && Globals::currentLevelBrickCount > 0 && UIdirection::Instance() &&
         !UIdirection::Instance()->brickTrs.empty();
}

TEST_F(GameTest, TheFirstLevelIsWonAtItsBrickCountLessTenAndTheNextLoadBuildsLevelTwo) {
  ASSERT_TRUE(RunUntil(LevelStands)) << "level 1 was not built";
  Builder* builder = vz::FindObjectOfType<Builder>();
  EXPECT_EQ(builder->levelName, "House");
  const int bricks = Globals::currentLevelBrickCount;
  EXPECT_GT(bricks, 300);

  GameManager::Instance()->StartPanelClicked();
  Frames(2);

  struct SuccessCounter {
    int count = 0;
    void On() { ++count; }
  } wins;
  ZervEvents::GameSuccess.Add(&wins, &SuccessCounter::On);

  // The explosion's counting path, brick by brick, as a sphere catching each would.
  vz::GameObject& sphereGo = vz::CreateGameObject("test sphere");
  CollisionSphere& sphere = sphereGo.AddComponent<CollisionSphere>();
  Frames(1);
  // A copy, so the loop does not depend on the live list staying unchanged while bricks are
  // counted.
  std::vector<vz::Ref<vz::Transform>> standing = UIdirection::Instance()->brickTrs;
  int counted = 0;
  for (auto& brick : standing) {
    if (!brick) continue;
    sphere.IncreaseActivatedBrickCount(brick->gameObject());
    ++counted;
    // With 320 bricks this checks after the 309th that no win has come; the 310th is the one that
    // must raise it.
    if (counted == bricks - 11) {
      EXPECT_EQ(wins.count, 0);
    }
  }
  EXPECT_EQ(wins.count, 1);  // raised once, by the brick that reached the count less ten
  ZervEvents::GameSuccess.Remove(&wins, &SuccessCounter::On);
  // Counting goes on past the win, up to the full number of bricks.
  EXPECT_EQ(Globals::activatedBrickCount, bricks);
  Frames(2);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelIndex"), 1);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelmapIndex"), 1);

  vz::PlayerPrefs::Save();
  std::string events = Events();
  EXPECT_EQ(Count(events, "\"level_started\""), 1) << events;
  EXPECT_EQ(Count(events, "\"level_completed\""), 1) << events;
  EXPECT_NE(events.find("\"index\":0,\"name\":\"House\""), std::string::npos) << events;

  // The way on: clean up and reload, and the next builder builds level 2.
  GameManager::Instance()->RestartWithDelay();
  ASSERT_TRUE(RunUntil(
      [] {
        // Checking for the new name keeps the old level, which may still stand, from ending the
        // wait.
        Builder* b = vz::FindObjectOfType<Builder>();
        return b && b->_isLoaded && b->levelName == "Windmill" && Globals::currentLevelBrickCount > 0;
      },
      1200))
      << "level 2 was not built";
}

TEST_F(GameTest, ARetryRebuildsTheSameLevelWithoutTouchingTheCounters) {
  ASSERT_TRUE(RunUntil(LevelStands));
  const int bricks = Globals::currentLevelBrickCount;
  GameManager::Instance()->StartPanelClicked();
  Frames(2);
  GameManager::Instance()->Restart();
  // Without these frames LevelStands could pass at once on the level that is being left.
  Frames(3);
  ASSERT_TRUE(RunUntil(LevelStands));
  EXPECT_EQ(vz::FindObjectOfType<Builder>()->levelName, "House");
  EXPECT_EQ(Globals::currentLevelBrickCount, bricks);  // the pool came back whole
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelIndex"), 0);
}

}  // namespace
