// The road of a won level on the real assets: level 1 is built from the shipped level
// order, started, knocked down brick by brick through an explosion sphere's count and won;
// the counters, the event stream and the next load (level 2) follow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "gameplay/destruction/CollisionSphere.h"
#include "tests/gameplay/flow/flow_world.h"

namespace {

std::filesystem::path ShippedAssets() {
  if (const char* env = std::getenv("VZ_ASSETS"); env && *env) return env;
  return std::filesystem::absolute("assets");
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelRoad : public flow_test::FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    poolSize = 2000;  // as the game scene's pool: every shipped level without reuse
    vz::paths::SetAssetsDir(ShippedAssets());
    vz::Resources::ClearCache();
    LevelSettings* shipped = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
    ASSERT_NE(shipped, nullptr);
    settings.buildingOrder = shipped->buildingOrder;
    settings.bonusLevelOrder = shipped->bonusLevelOrder;
    settings.obtacles_LevelOrder = shipped->obtacles_LevelOrder;
    settings.obtacles_BonusLevelOrder = shipped->obtacles_BonusLevelOrder;
    // The published events go to the real stream this time.
    for (auto* e : std::initializer_list<Obrix::Analytics::Event<LevelEventData>*>{&started, &completed, &failed}) {
      e->eventStreamProxy = std::make_shared<Obrix::Analytics::AndroidEventStreamProxy>();
    }
  }
  void TearDown() override {
    FlowWorld::TearDown();
    vz::paths::SetAssetsDir(assets.root());
  }
};

TEST_F(LevelRoad, WinningLevelOneStoresItReportsItAndTheNextLoadBuildsLevelTwo) {
  GameManager& gm = LoadGame();
  Seconds(0.2f);
  Builder& builder = *gm._builder;
  ASSERT_EQ(builder.levelName, settings.buildingOrder[0]);
  const int bricks = Globals::currentLevelBrickCount;
  ASSERT_GE(bricks, 300);
  ASSERT_EQ(static_cast<int>(ActiveBricks().size()), bricks);

  gm.StartPanelClicked();
  // Every standing brick goes through an explosion sphere's count; the win is the sphere's.
  CollisionSphere& sphere = vz::CreateGameObject("Sphere").AddComponent<CollisionSphere>();
  sphere._s = &hammer;
  CollisionSphere::_levelFinished = false;
  std::vector<int> wonAt;
  ZervEvents::GameSuccess.Add(nullptr, vz::OperationKey::Of(&GameManager::GameSuccess),
                              [&] { wonAt.push_back(Globals::activatedBrickCount); });
  Globals::activatedBrickCount = 0;
  for (const auto* brick : ActiveBricks()) sphere.IncreaseActivatedBrickCount(*brick->gameObject);
  EXPECT_EQ(Globals::activatedBrickCount, bricks);
  EXPECT_EQ(wonAt, std::vector<int>{bricks - 10}) << "once, at the brick count less ten";
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelIndex"), 1);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelmapIndex"), 1);

  const std::string stream = ReadAll(vz::paths::DataDir() / "events.jsonl");
  const std::string name = settings.buildingOrder[0];
  EXPECT_NE(stream.find(R"("name":"level_started","payload":{"index":0,"name":")" + name + "\"}"), std::string::npos)
      << stream;
  EXPECT_NE(stream.find(R"("name":"level_completed","payload":{"index":0,"name":")" + name + "\"}"), std::string::npos)
      << stream;

  // Out through an exit: the clean-up, then the map's reload.
  gm.OnRestartButtonClicked();
  Seconds(0.2f);
  EXPECT_TRUE(ActiveBricks().empty());
  Seconds(2.6f);
  ASSERT_EQ(loads, 2);
  Seconds(0.2f);
  EXPECT_EQ(GameManager::Instance()->_builder->levelName, settings.buildingOrder[1]);
  EXPECT_EQ(GameManager::Instance()->levelTMP->text, "Level 2");
  EXPECT_EQ(static_cast<int>(ActiveBricks().size()), Globals::currentLevelBrickCount);
}

}  // namespace
