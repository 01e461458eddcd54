/*
 * Turns small generated pictures into levels and checks what stands afterwards: the bricks'
 * number, places and materials, the pool, and the log. A case writes its assets, sets the level
 * order and any stored progress or remote values, and then makes the scene, because the builder
 * reads them in the start steps of the first frame. Bricks are placed a little later, so time has
 * to run before anything is counted. Brick counters, the pool and the preferences are shared
 * state, and tables of cases therefore tear the fixture down and set it up again for each entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "gameplay/core/GameLayers.h"
#include "platform/core/main_thread.h"
#include "platform/services/remote_config_service.h"
#include "services/gameops/RemoteConfig.h"
#include "tests/gameplay/level/level_world.h"
#include "tests/services/test_support.h"

using level_test::Picture;
using level_test::Rgb;
using vz::Vector3;

namespace {

constexpr vz::Color32 kRed{200, 30, 30, 255};
constexpr vz::Color32 kBlue{30, 30, 200, 255};

// Supplies one palette of six slots and helpers for levels and their order. Several tests tell
// which level was built from the brick count alone, so the picture sizes they choose must stay
// different from each other.
class BuilderTest : public level_test::LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    assets.Palette("Levels/Palettes/P", 6);
  }

  // A level of a filled picture, sampled at one pixel a brick (pixelStep 2, brick 0.5).
  void FilledLevel(const std::string& name, int width, int height, vz::Color32 c = kRed) {
    // One pixel makes one brick here: a picture of 8 x 4 stands 32.
    assets.Png("Levels/Textures/" + name, Picture(width, height, c));
    assets.Level("Levels/" + name, "Levels/Palettes/P", "Levels/Textures/" + name, 0.5f, 2);
  }
  void Order(std::vector<std::string> levels) {
    // The obstacle list gets an empty name for each level, because a list shorter than the level
    // order is logged as an error.
    settings.obtacles_LevelOrder.assign(levels.size(), "");
    settings.buildingOrder = std::move(levels);
  }
  // The build runs at the first frame's start steps and places after 0.1 s.
  void BuildAndWait() { Seconds(0.2f); }
};

// The sampling step in pixels is pixelStep times the brick's size: 4 * 0.5 = 2, so 64 x 32 pixels
// give 32 x 16 cells and 512 bricks. The origin has three different values, which would reveal
// swapped axes.
TEST_F(BuilderTest, TheSamplingExampleStandsCentredOnTheBuilderWithRowZeroAtItsHeight) {
  assets.Png("Levels/Textures/Wide", Picture(64, 32, kRed));
  assets.Level("Levels/Wide", "Levels/Palettes/P", "Levels/Textures/Wide", 0.5f, 4);  // step 2: 32 x 16
  Order({"Wide"});
  const Vector3 origin{1, 2, 3};
  Builder& builder = MakeLevelScene(600, origin);
  BuildAndWait();

  EXPECT_EQ(builder.pixels.width, 32);
  EXPECT_EQ(builder.pixels.height, 16);
  EXPECT_EQ(Globals::currentLevelBrickCount, 512);
  const auto bricks = ActiveBricks();
  ASSERT_EQ(bricks.size(), 512u);
  // A set keeps equal places once, so two bricks standing in one cell would make it smaller than
  // the list.
  std::set<std::pair<float, float>> spots;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
  for (const auto* b : bricks) {
    const Vector3 p = b->transform->position();
    spots.insert({p.x, p.y});
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    EXPECT_NEAR(p.z, origin.z, 1e-5f);
    EXPECT_EQ(b->transform->localScale(), Vector3(0.5f));
    EXPECT_EQ(b->gameObject->layer(), game_layers::kStandingBrick);
    EXPECT_TRUE(b->body->isKinematic());
  }
  EXPECT_EQ(spots.size(), 512u);                   // no two bricks in one place
  // Columns run from -16 to 15, which puts the edges at 1 - 8 = -7 and 1 + 7.5 = 8.5. An even
  // width therefore has half a brick more on the left.
  EXPECT_NEAR(minX, origin.x - 16 * 0.5f, 1e-5f);  // column -16
  EXPECT_NEAR(maxX, origin.x + 15 * 0.5f, 1e-5f);  // column 15
  EXPECT_NEAR(minY, origin.y, 1e-5f);
  EXPECT_EQ(builder.levelName, "Wide");
  EXPECT_EQ(UIdirection::Instance()->brickTrs.size(), 512u);
}

TEST_F(BuilderTest, EachBrickIsTiltedOnlyAboutTheVerticalAndDepthAxesWithinTenDegrees) {
  FilledLevel("Small", 10, 10);
  Order({"Small"});
  MakeLevelScene(200);
  BuildAndWait();
  for (const auto* b : ActiveBricks()) {
    const vz::Quaternion q = b->transform->rotation();
    // Euler (0, a, c) applied z, x, y: undo a about y, then c about z must be what is left.
    const Vector3 e = vz::quat::ToEuler(q);
    // Brings an angle given as 0 to 360 into -180 to 180: 355 becomes -5 and passes the limit of
    // ten degrees.
    auto signedAngle = [](float d) { return d > 180 ? d - 360 : d; };
    EXPECT_NEAR(signedAngle(e.x), 0.0f, 1e-3f);
    EXPECT_LE(std::abs(signedAngle(e.y)), 10.0f + 1e-3f);
    EXPECT_LE(std::abs(signedAngle(e.z)), 10.0f + 1e-3f);
  }
}

TEST_F(BuilderTest, BricksOfOneColourShareTheirPaletteSlotsMaterial) {
  Picture picture(6, 2, kRed);
  // The right half turns blue, which leaves 3 x 2 = 6 bricks for each colour.
  picture.FillRect(3, 0, 3, 2, kBlue);
  assets.Png("Levels/Textures/Two", picture);
  assets.Level("Levels/Two", "Levels/Palettes/P", "Levels/Textures/Two", 0.5f, 2);
  Order({"Two"});
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();

  ASSERT_NE(builder._m, nullptr);
  // Slots count from 1 in the order the colours were met, so after two colours the index stands at
  // 2.
  EXPECT_EQ(builder._m->index, 2);
  const auto red = builder._m->GetMaterialWithIndex(1)->material();
  const auto blue = builder._m->GetMaterialWithIndex(2)->material();
  int reds = 0, blues = 0;
  for (const auto* b : ActiveBricks()) {
    const auto& m = b->renderer->sharedMaterial();
    // This compares pointers. Two separate materials of equal colour would not count, and so the
    // test proves sharing and not just likeness.
    reds += m == red;
    blues += m == blue;
  }
  EXPECT_EQ(reds, 6);
  EXPECT_EQ(blues, 6);
  EXPECT_EQ(red->color, vz::Color::FromBytes(200, 30, 30));
}

TEST_F(BuilderTest, OnlyCellsAboveHalfOpacityArePlaced) {
  FilledLevel("Small", 4, 4);
  Order({"Small"});
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  // The ordinary build has already placed 16 bricks. They go back to the pool and the counter is
  // cleared by hand, so that the numbers below belong to the small grid.
  BoxContainer::Instance()->UnGenerate();
  Globals::currentLevelBrickCount = 0;

  ColorGrid grid(3, 1);
  // Exactly one half is not enough: the cell with 0.5 stays empty, those with 0.51 and 1.0 get a
  // brick.
  grid.at(0, 0) = {1, 0, 0, 0.5f};
  grid.at(1, 0) = {1, 0, 0, 0.51f};
  grid.at(2, 0) = {1, 0, 0, 1.0f};
  builder.Build(grid, 3, 1);
  Seconds(0.2f);
  EXPECT_EQ(Globals::currentLevelBrickCount, 2);
  EXPECT_EQ(ActiveBricks().size(), 2u);
}

TEST_F(BuilderTest, ALevelLargerThanThePoolGrowsItInsteadOfMovingStandingBricks) {
  FilledLevel("Big", 8, 4);  // 32 bricks
  Order({"Big"});
  MakeLevelScene(10);
  BuildAndWait();

  EXPECT_EQ(Globals::currentLevelBrickCount, 32);
  EXPECT_GE(BoxContainer::Instance()->size(), 32);
  const auto bricks = ActiveBricks();
  ASSERT_EQ(bricks.size(), 32u);
  std::set<std::pair<float, float>> spots;
  // A pool that handed out a standing brick a second time would move it, leaving fewer than 32
  // active bricks and places.
  for (const auto* b : bricks) spots.insert({b->transform->position().x, b->transform->position().y});
  EXPECT_EQ(spots.size(), 32u);
  EXPECT_NE(vz::TakeCapturedLog().find("larger than the pool of 10"), std::string::npos);
}

// The template's scale enters the sampling step as well. Across, 2 * 0.5 * 2 = 2 pixels make a
// column, and down, 2 * 0.5 * 1 = 1 pixel makes a row, so the picture of 8 x 4 yields 16 bricks.
TEST_F(BuilderTest, APlacedBrickGetsTemplateScaleTimesBrickSizeAndStandsAgainWhateverItWas) {
  FilledLevel("Small", 8, 4);  // a template twice as wide samples every second column: 4 x 4
  Order({"Small"});
  {
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    // The template has to be registered before the pool is made from it, so this scene is put
    // together by hand.
    level_test::RegisterBrickTemplate({2, 1, 1});
    MakePool(20);
    MakeBuilder();
  }
  // Bricks left as a knocked-off brick leaves them: scaled, dynamic, on the knocked-off layer.
  for (const auto& b : BoxContainer::Instance()->bricks()) {
    // The whole pool is spoilt before the first frame. Placement therefore has to set scale, body
    // and layer itself and cannot rely on a fresh clone.
    b.transform->set_localScale({3, 3, 3});
    b.body->set_isKinematic(false);
    b.gameObject->set_layer(game_layers::kKnockedOffBrick);
  }
  BuildAndWait();
  const auto bricks = ActiveBricks();
  ASSERT_EQ(bricks.size(), 16u);
  for (const auto* b : bricks) {
    EXPECT_EQ(b->transform->localScale(), Vector3(1.0f, 0.5f, 0.5f));
    EXPECT_TRUE(b->body->isKinematic());
    EXPECT_EQ(b->gameObject->layer(), game_layers::kStandingBrick);
  }
  // The spacing follows the template's scale too: 1 m between columns, 0.5 m between rows.
  std::set<float> xs, ys;
  // Rounding to centimetres keeps tiny float differences from splitting one column or row into
  // several entries of the set.
  for (const auto* b : bricks) {
    xs.insert(std::round(b->transform->position().x * 100) / 100);
    ys.insert(std::round(b->transform->position().y * 100) / 100);
  }
  EXPECT_EQ(xs, (std::set<float>{-2, -1, 0, 1}));
  EXPECT_EQ(ys, (std::set<float>{0, 0.5f, 1, 1.5f}));
}

TEST_F(BuilderTest, PlacementWaitsAFrameAfterARowEndingOnACountOf99) {
  FilledLevel("Rows", 99, 3);
  Order({"Rows"});
  MakeLevelScene(400);
  while (Globals::currentLevelBrickCount == 0 && vz::Time::time() < 1.0f) Frames(1);
  // The loop above stops at the first frame with bricks, or after a second if none come. At that
  // moment the first row of 99 stands and the placement is pausing.
  EXPECT_EQ(Globals::currentLevelBrickCount, 99);
  Frames(1);
  // The second row ends on 198, which causes no pause, so the two remaining rows arrive together
  // in one frame.
  EXPECT_EQ(Globals::currentLevelBrickCount, 297);
  EXPECT_EQ(BoxContainer::Instance()->cursor(), 0);  // reset after the last row
}

// Each case stores level index 1, which selects the unusable second entry, and expects the first
// entry to be built in its place. The log must name the asset or the reason and also announce the
// change of level.
TEST_F(BuilderTest, BrokenLevelDataFallsBackToTheFirstNormalLevelNamingTheAsset) {
  struct Case {
    const char* level;
    std::function<void(const level_test::LevelAssets&)> write;
    const char* logged;
  };
  const Case cases[] = {
      {"Missing", [](const auto&) {}, "Levels/Missing"},
      {"Coarse",
       [](const auto& a) {
         // A pixelStep of 1 times a brick of 0.5 gives half a pixel, which becomes a step of 0;
         // sampling with it would never advance.
         a.Png("Levels/Textures/Coarse", Picture(8, 8, kRed));
         a.Level("Levels/Coarse", "Levels/Palettes/P", "Levels/Textures/Coarse", 0.5f, 1);
       },
       "sampling step 0 x 0"},
      {"NoPicture",
       [](const auto& a) { a.Level("Levels/NoPicture", "Levels/Palettes/P", "Levels/Textures/Nothing", 0.5f, 2); },
       "Levels/Textures/Nothing"},
      {"Corrupt",
       [](const auto& a) {
         // The level file itself is valid and its picture file exists, but the content cannot be
         // decoded. This is a different failure from a picture that is not there.
         a.Json("Levels/Corrupt", R"({"materialHolderInfo": "Levels/Palettes/P", "brickSize": 0.5,
                                      "textureMap": "Levels/Textures/Corrupt", "pixelStep": 2})");
         std::ofstream(a.root() / "Levels/Textures/Corrupt.png") << "not a picture";
       },
       "Levels/Textures/Corrupt"},
      {"NoPalette",
       [](const auto& a) {
         a.Png("Levels/Textures/NoPalette", Picture(8, 8, kRed));
         a.Level("Levels/NoPalette", "Levels/Palettes/Gone", "Levels/Textures/NoPalette", 0.5f, 2);
       },
       "Levels/Palettes/Gone"},
      {"Huge",  // a few hundred bytes of picture that would stand 20,000 bricks
       [](const auto& a) {
         // At one pixel a brick this is 200 * 100 = 20000 bricks.
         a.Png("Levels/Textures/Huge", Picture(200, 100, kRed));
         a.Level("Levels/Huge", "Levels/Palettes/P", "Levels/Textures/Huge", 0.5f, 2);
       },
       "would stand 20000 bricks, more than the 4000 a level can carry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Google Test has already run SetUp for the first case and will run TearDown after the last.
    // Calling them in this order gives each case a new world and keeps the calls paired.
    TearDown();
    SetUp();
    FilledLevel("First", 5, 2);
    c.write(assets);
    Order({"First", c.level});
    vz::PlayerPrefs::SetInt("levelIndex", 1);
    Builder& builder = MakeLevelScene(40);
    BuildAndWait();
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("building the first normal level instead"), std::string::npos) << log;
    EXPECT_EQ(builder.levelName, "First");
    EXPECT_EQ(Globals::currentLevelBrickCount, 10);
    // The pool has kept its size, so the oversized level was refused before it could make the pool
    // grow.
    EXPECT_EQ(BoxContainer::Instance()->size(), 40);
  }
}

// Either there is no entry at all, or the single entry is itself the unusable one and falling back
// leads nowhere. The builder still has to report that it is done, or whoever waits for `_isLoaded`
// would wait for good.
TEST_F(BuilderTest, WithNoLevelToBuildTheBuildEndsLoggedAndEmpty) {
  struct Case {
    std::vector<std::string> order;
    const char* logged;
  };
  for (const Case& c : {Case{{}, "empty buildingOrder"}, Case{{"Missing"}, "Levels/Missing"}}) {
    SCOPED_TRACE(c.logged);
    TearDown();
    SetUp();
    Order(c.order);
    Builder& builder = MakeLevelScene(40);
    Seconds(0.5f);
    EXPECT_TRUE(builder._isLoaded);
    EXPECT_EQ(Globals::currentLevelBrickCount, 0);
    EXPECT_TRUE(ActiveBricks().empty());
    EXPECT_NE(vz::TakeCapturedLog().find(c.logged), std::string::npos);
  }
}

TEST_F(BuilderTest, ABrickCountedByTheExplosionLeavesThePointerAtOnceAndThePoolOneToTwoSecondsLater) {
  FilledLevel("Small", 4, 4);
  Order({"Small"});
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  // A copy of the record, because ActiveBricks returns a temporary list and the brick will leave
  // the active ones during the test.
  const BoxContainer::Brick brick = *ActiveBricks().front();
  brick.body->set_isKinematic(false);
  brick.gameObject->set_layer(game_layers::kKnockedOffBrick);

  // The pointer's list must drop the brick within this call: no frame runs before the checks,
  // which expect 16 - 1 = 15 entries.
  builder.BrickDestroy(*brick.gameObject);
  const auto& list = UIdirection::Instance()->brickTrs;
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == brick.transform; }), 0);
  EXPECT_EQ(list.size(), 15u);
  // The delay is between 1 and 2 s. At 0.98 s the brick must still be there, and at 0.98 + 1.05 =
  // 2.03 s it must be gone.
  Seconds(0.98f);
  EXPECT_TRUE(brick.gameObject->activeSelf());
  Seconds(1.05f);
  EXPECT_FALSE(brick.gameObject->activeSelf());
  // Back in the pool the brick is already kinematic and on the standing layer, ready for its next
  // use.
  EXPECT_TRUE(brick.body->isKinematic());
  EXPECT_EQ(brick.gameObject->layer(), game_layers::kStandingBrick);
}

TEST_F(BuilderTest, TheLossZeroesBothBrickCounters) {
  FilledLevel("Small", 4, 4);
  Order({"Small"});
  MakeLevelScene(40);
  BuildAndWait();
  // Nothing was knocked off in this test, so the counter gets a value that zeroing can change.
  Globals::activatedBrickCount = 5;
  ZervEvents::GameFail.Raise();
  EXPECT_EQ(Globals::currentLevelBrickCount, 0);
  EXPECT_EQ(Globals::activatedBrickCount, 0);
}

TEST_F(BuilderTest, WithoutAPointerTheBuildGoesOnAndSaysSoOnce) {
  FilledLevel("Small", 4, 4);
  Order({"Small"});
  {
    vz::BuildScope scope;
    MakePool(40);
    MakeBuilder();
  }
  BuildAndWait();
  EXPECT_EQ(Globals::currentLevelBrickCount, 16);
  const std::string log = vz::TakeCapturedLog();
  const auto first = log.find("no off-screen brick pointer");
  ASSERT_NE(first, std::string::npos);
  // The first and the last place found are the same, so the line occurs once although 16 bricks
  // were placed without a pointer.
  EXPECT_EQ(first, log.rfind("no off-screen brick pointer"));
}

// --- level choice and start-up -------------------------------------------------------------

class BuilderChoiceTest : public BuilderTest {
 protected:
  // Bonus level k is k + 1 bricks wide, so the brick count tells which was built; bonus
  // obstacle k clones an object named "Obstacle k".
  void BonusLevels(int count) {
    // For k = 3 this writes building B3 with a picture of 4 x 1, the bonus asset that refers to
    // it, and obstacle OB3, which clones "Obstacle 3". The two normal levels stand 10 and 20
    // bricks, so with up to nine bonus levels no count occurs twice.
    for (int k = 0; k < count; ++k) {
      const std::string name = "B" + std::to_string(k);
      assets.Png("Bonus Levels/Textures/" + name, Picture(k + 1, 1, kBlue));
      assets.Level("Bonus Levels/Buildings/" + name, "Levels/Palettes/P", "Bonus Levels/Textures/" + name, 0.5f, 2);
      assets.Bonus("Bonus Levels/" + name, "Bonus Levels/Buildings/" + name);
      assets.Obstacle("LevelsObstacles/O" + name, "Obstacle " + std::to_string(k));
      const std::string prefab = "Obstacle " + std::to_string(k);
      // The name is captured by value because the factory is called long after this turn of the
      // loop has ended.
      vz::Prefabs::Register({prefab, [prefab](vz::Transform* parent) -> vz::GameObject& {
                               return vz::CreateGameObject(prefab, parent);
                             }});
      settings.bonusLevelOrder.push_back(name);
      settings.obtacles_BonusLevelOrder.push_back("O" + name);
    }
    FilledLevel("N0", 10, 1);
    FilledLevel("N1", 10, 2);
    Order({"N0", "N1"});
  }
  void Store(int levelIndex, int bonusLevelIndex, int isOnBonusLevel) {
    // These values have to be stored before the scene is made, as the builder reads them when it
    // starts.
    vz::PlayerPrefs::SetInt("levelIndex", levelIndex);
    vz::PlayerPrefs::SetInt("bonusLevelIndex", bonusLevelIndex);
    vz::PlayerPrefs::SetInt("isOnBonusLevel", isOnBonusLevel);
  }
};

// On a bonus level the building comes from the stored index, while obstacle and settings come from
// the entry after it: with index 3, the bricks are those of B3 and the rest is taken from entry 3
// + 1 = 4.
TEST_F(BuilderChoiceTest, BonusLevelThreeOfFiveTakesObstacleAndPanelPicturesFromEntryFour) {
  BonusLevels(5);
  Store(1, 3, 1);
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  EXPECT_EQ(Globals::currentLevelBrickCount, 4);  // B3
  EXPECT_EQ(builder.bonusLevelName, "B3");
  EXPECT_TRUE(builder.levelName.empty());
  ASSERT_NE(builder.bonusBuildSettings, nullptr);
  EXPECT_EQ(builder.bonusBuildSettings->name, "B4");
  EXPECT_NE(vz::GameObject::Find("Obstacle 4"), nullptr);
  EXPECT_EQ(vz::GameObject::Find("Obstacle 3"), nullptr);
  EXPECT_FALSE(Globals::isLastBonusLevelLoaded);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("isOnBonusLevel"), 1);
  const std::string line = std::string(15, ' ') + "bonusLevelIndex" + std::string(20, ' ') + std::string(24, '-') + "3";
  EXPECT_NE(vz::TakeCapturedLog().find(line), std::string::npos);
}

// Index 3 lies past the last of three bonus levels, so the stored flag cannot be honoured. The
// builder clears it and goes by levelIndex 1, which means N1 with its 20 bricks.
TEST_F(BuilderChoiceTest, WithEveryBonusLevelWonTheNormalLevelIsBuiltAndTheFlagCleared) {
  BonusLevels(3);
  Store(1, 3, 1);
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("isOnBonusLevel"), 0);
  EXPECT_EQ(builder.levelName, "N1");
  EXPECT_EQ(Globals::currentLevelBrickCount, 20);
  EXPECT_TRUE(Globals::isLastBonusLevelLoaded);
  EXPECT_EQ(builder.bonusBuildSettings->name, "B0");  // 3 mod 3
}

TEST_F(BuilderChoiceTest, LevelsRepeatInACycleOfTheBuildingOrder) {
  BonusLevels(1);
  Store(7, 0, 0);  // 7 mod 2
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  EXPECT_EQ(builder.levelName, "N1");
  // The stored index stays as it is; wrapping happens when an entry is looked up, with 7 mod 2 = 1
  // giving N1.
  EXPECT_EQ(builder._levelIndex, 7);
  EXPECT_EQ(builder.bonusBuildSettings->name, "B0");
}

TEST_F(BuilderChoiceTest, AnObstacleListShorterThanItsLevelListIsLoggedByKeyAndTheLevelGoesOnWithout) {
  struct Case {
    const char* key;
    int levelIndex, bonusLevelIndex, isOnBonusLevel;
    int bricks;  // which level was built after all
  };
  // Both cases ask for entry 1 of a list with one entry. The normal level gets there with
  // levelIndex 1, the bonus level with bonusLevelIndex 0 plus one. The brick counts show N1 and B0
  // standing all the same.
  for (const Case& c : {Case{"obtacles_LevelOrder", 1, 0, 0, 20}, Case{"obtacles_BonusLevelOrder", 0, 0, 1, 1}}) {
    SCOPED_TRACE(c.key);
    TearDown();
    SetUp();
    BonusLevels(2);
    // This has to follow BonusLevels, which fills both lists to their full length.
    settings.obtacles_LevelOrder.resize(1);       // entry 1 is missing
    settings.obtacles_BonusLevelOrder.resize(1);  // entry 1, the bonus level's obstacle, too
    Store(c.levelIndex, c.bonusLevelIndex, c.isOnBonusLevel);
    MakeLevelScene(40);
    BuildAndWait();
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: Builder: LevelSettings 'LevelSettings' ") + c.key + " has no entry 1"),
              std::string::npos)
        << log;
    EXPECT_EQ(Globals::currentLevelBrickCount, c.bricks);
    EXPECT_EQ(vz::GameObject::Find("Obstacle 0"), nullptr);
    EXPECT_EQ(vz::GameObject::Find("Obstacle 1"), nullptr);
  }
}

TEST_F(BuilderChoiceTest, AFirstRunStoresTheVibrationDefaultAndALaterRunKeepsTheStoredValue) {
  BonusLevels(1);
  settings.isVibrationEnable = false;
  MakeLevelScene(40);
  Frames(1);
  // The default of -1 tells a stored 0 apart from a value that was never written.
  EXPECT_EQ(vz::PlayerPrefs::GetInt("isVibrationEnable", -1), 0);
  EXPECT_FALSE(Globals::isVibrationEnable);

  // The world is rebuilt but the preferences stay, which makes the next scene a later run. The
  // setting is then turned round, so a builder that stored its default again would be caught.
  vz::World::Reset();
  settings.isVibrationEnable = true;
  MakeLevelScene(40);
  Frames(1);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("isVibrationEnable", -1), 0);
  EXPECT_FALSE(Globals::isVibrationEnable);
}

// The vibration default is read before the level settings take their remote values, the
// sound switch after: on a first run a remote vibration value comes too late.
TEST_F(BuilderChoiceTest, OnAFirstRunARemoteVibrationValueComesTooLateWhileTheSoundSwitchFollowsItsRemoteValue) {
  using vz::services::RemoteConfigService;
  // A run of its own: no group loaded yet, and none left loaded after it.
  struct FreshRun {
    FreshRun() { Obrix::GameOps::RemoteConfig::_loaded.clear(); }
    ~FreshRun() {
      RemoteConfigService::ResetForTests();
      RemoteConfigService::SetUrl("");
      Obrix::GameOps::RemoteConfig::_loaded.clear();
    }
  } run;
  services_test::TempDir sources;
  services_test::WriteFile(sources / "config.json",
                           R"({"LevelSettings_isVibrationEnable": "False", "LevelSettings_isSoundEnable": "False"})");
  RemoteConfigService::ResetForTests();
  RemoteConfigService::SetUrl(services_test::FileUrl(sources / "config.json"));
  RemoteConfigService& service = *RemoteConfigService::DefaultInstance();
  bool fetched = false;
  service.FetchAndActivateAsync([&](const vz::services::FetchResult&) { fetched = true; });
  ASSERT_TRUE(services_test::PumpUntil([&] { return fetched; }));
  // Shows that the remote document has arrived before the scene is made; otherwise the settings
  // below would simply keep their local values.
  ASSERT_EQ(service.GetValue("LevelSettings_isSoundEnable"), "False");

  BonusLevels(1);
  // Both settings start as the opposite of their remote values, so each check shows which of the
  // two was used.
  settings.isVibrationEnable = settings.isSoundEnable = true;
  MakeLevelScene(40);
  Frames(1);
  EXPECT_FALSE(settings.isVibrationEnable) << "the remote value did reach the settings";
  // The preference holds 1, the local value, although the setting itself has already become false.
  EXPECT_EQ(vz::PlayerPrefs::GetInt("isVibrationEnable", -1), 1);
  EXPECT_TRUE(Globals::isVibrationEnable);
  EXPECT_FALSE(Globals::isSoundEnable);
}

TEST_F(BuilderChoiceTest, TheSoundSwitchIsCopiedAtTheBuild) {
  BonusLevels(1);
  settings.isSoundEnable = true;
  // The global starts out different from the setting, so it can become true only by being copied.
  Globals::isSoundEnable = false;
  MakeLevelScene(40);
  Frames(1);
  EXPECT_TRUE(Globals::isSoundEnable);
}

// --- remote level orders --------------------------------------------------------------------

class BuilderRemoteOrderTest : public BuilderTest {
 protected:
  // The remote service and its callbacks still waiting for the main thread are dealt with first,
  // while the world exists; the base fixture takes that down last.
  void TearDown() override {
    vz::services::RemoteConfigService::ResetForTests();
    vz::services::RemoteConfigService::SetUrl("");
    vz::main_thread::RunPending();
    Obrix::GameOps::RemoteConfig::_loaded.clear();
    BuilderTest::TearDown();
  }
  // A new run whose remote document sets LevelSettings_buildingOrder to `order` (JSON).
  void ServeBuildingOrder(const std::string& order) {
    // A group noted as loaded would not be loaded again, so the note is cleared before new values
    // are served.
    Obrix::GameOps::RemoteConfig::_loaded.clear();
    vz::services::RemoteConfigService::ResetForTests();
    const std::filesystem::path source = assets.root() / "remote.json";
    // The order travels as a string that itself contains JSON, not as a nested array.
    services_test::WriteFile(source, vz::Json{{"LevelSettings_buildingOrder", order}}.dump());
    vz::services::RemoteConfigService::SetUrl(services_test::FileUrl(source));
    auto* service = vz::services::RemoteConfigService::DefaultInstance();
    ASSERT_NE(service, nullptr);
    service->SetConfigSettingsAsync({3000, 0}, {});
    bool done = false;
    // The callback writes to a local variable, so this function pumps until it has run before
    // returning.
    service->FetchAndActivateAsync([&](const vz::services::FetchResult&) { done = true; });
    ASSERT_TRUE(services_test::PumpUntil([&] { return done; }));
  }
};

// A level name is a name from the catalogue, never a path: an order that is empty, steps
// out of the assets folder or names no level falls back to the asset's order, said once.
TEST_F(BuilderRemoteOrderTest, AnUnusableRemoteOrderFallsBackToTheAssetsOrderWithOneLogLine) {
  struct Case {
    const char* order;
    const char* why;
  };
  const Case cases[] = {
      {"[]", "it is empty"},
      {R"(["Levels/../../../../etc/passwd"])", "entry 0 is not a level name"},
      {R"(["../Levels/First"])", "entry 0 is not a level name"},
      {R"(["First", "Nowhere"])", "entry 1 names no asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TearDown();
    SetUp();
    FilledLevel("First", 5, 2);
    FilledLevel("Second", 4, 1);
    Order({"First", "Second"});
    // TearDown resets the service and SetUp makes a new assets folder, so the document can be
    // served after both and before the scene.
    ServeBuildingOrder(c.order);
    Builder& builder = MakeLevelScene(40);
    BuildAndWait();
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find(std::string("LevelSettings_buildingOrder cannot be built from (") + c.why), std::string::npos)
        << log;
    EXPECT_EQ(builder.levelName, "First");
    // First stands 5 * 2 = 10 bricks and Second 4, so the count confirms the name.
    EXPECT_EQ(Globals::currentLevelBrickCount, 10);
    // The settings object itself must hold its own order again, not just the level that was built.
    EXPECT_EQ(settings.buildingOrder, (std::vector<std::string>{"First", "Second"}));

    vz::World::Reset();  // the next scene of the run: the asset holds its own order again
    MakeLevelScene(40);
    BuildAndWait();
    // Taking the log above emptied it, so a line found here would come from the second scene.
    EXPECT_EQ(vz::TakeCapturedLog().find("cannot be built from"), std::string::npos);
    EXPECT_EQ(Globals::currentLevelBrickCount, 10);
  }
}

TEST_F(BuilderRemoteOrderTest, ARemoteOrderOfCatalogueNamesIsKept) {
  FilledLevel("First", 5, 2);
  FilledLevel("Second", 4, 1);
  Order({"First", "Second"});
  ServeBuildingOrder(R"(["Second", "First"])");
  Builder& builder = MakeLevelScene(40);
  BuildAndWait();
  // No level index was stored, so the first entry is built, and the remote order has put Second
  // there.
  EXPECT_EQ(builder.levelName, "Second");
  EXPECT_EQ(vz::TakeCapturedLog().find("cannot be built from"), std::string::npos);
}

}  // namespace
