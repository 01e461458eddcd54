/*
 * Follows the settings groups from constructor defaults, through the shipped assets, to remote
 * values laid over those assets. The first test needs no asset. ShippedSettings loads four groups
 * through vz::Resources and checks their tables against one another, while RemoteSettings loads
 * groups the same way and then lets RemoteConfig change them in place. The groups come from a
 * shared cache, which is cleared before loading and again at the end so that changed values do not
 * carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/settings/GameSettings.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "tests/services/remote_config_fixture.h"

namespace {

// Lists the keys in iteration order. Comparing two such lists fails on a missing key, an extra key
// or a different order, while the values play no part.
std::vector<std::string> Members(const vz::Json& object) {
  std::vector<std::string> names;
  for (const auto& item : object.items()) names.push_back(item.key());
  return names;
}

TEST(SettingsDefaults, WithoutAssetDataTheGroupsHoldTheirConstructorDefaults) {
  const VarovazuSettings s;
  // Comparing the whole object means an added field or a changed default fails here. The float 0.6
  // is really about 0.60000002384, so equality also needs ToJson to give the short decimal, not
  // the widened value.
  EXPECT_EQ(s.ToJson(), vz::Json::parse(R"({
      "maxLineRendrerLength": 5.0, "lineRendererSpeed": 50.0, "vuviResponseForce": 15.0, "flyingVelocityK": 5.0,
      "timeSlowValue": 0.6, "hammerReflectWall": 12.5, "hammerReflectBuildingPart": 12.5, "shootDelay": 0.05,
      "hammerMoveForce": 5.0, "wallHitEff": "", "staminaIndex": 0, "staminas": [], "staminaCosts": [],
      "expRadAndScaleIndex": 0, "expRads": [], "scaleValues": [], "maxRotSpeedValues": [], "camShakeValues": [],
      "expRadAndScaleCosts": [], "expPowerIndex": 0, "expPowers": [], "expPowerRads": [], "expPowerCosts": [],
      "levelBounds": []})"));
  EXPECT_EQ(Level1Costs().ToJson(),
            vz::Json::parse(R"({"staminaCosts": [], "expRadAndScaleCosts": [], "expPowerCosts": []})"));
  EXPECT_EQ(LevelSettings().ToJson(), vz::Json::parse(R"({"isVibrationEnable": true, "isSoundEnable": true,
      "buildingOrder": [], "bonusLevelOrder": [], "obtacles_LevelOrder": [], "obtacles_BonusLevelOrder": []})"));
  const GameSettings g;
  EXPECT_EQ(vz::WriteFields(GameSettings::Fields(), g),
            vz::Json::parse(R"({"playerMoveSpeed": 10.0, "playerJumpPower": 10.0, "maxHealth": 100.0,
                                "currentHealth": 100.0})"));
}

class ShippedSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    vz::Resources::ClearCache();
    vz::SetLogCapture(true);
    hammer_ = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
    costs_ = vz::Resources::Load<Level1Costs>("Settings/Level1Costs");
    levels_ = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
    game_ = vz::Resources::Load<GameSettings>("Settings/GameSettings");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the four pointers without checking them.
    ASSERT_TRUE(hammer_ && costs_ && levels_ && game_);
  }
  void TearDown() override {
    vz::SetLogCapture(false);
    vz::Resources::ClearCache();
  }

  VarovazuSettings* hammer_ = nullptr;
  Level1Costs* costs_ = nullptr;
  LevelSettings* levels_ = nullptr;
  GameSettings* game_ = nullptr;
};

TEST_F(ShippedSettings, LoadCleanlyUnderTheNamesThatPrefixTheirRemoteKeys) {
  EXPECT_EQ(vz::TakeCapturedLog(), "");
  EXPECT_EQ(hammer_->name, "VarovazuSettings");
  EXPECT_EQ(costs_->name, "Level1Costs");
  EXPECT_EQ(levels_->name, "LevelSettings");
  EXPECT_EQ(game_->name, "GameSettings");
  // Every field is set in the asset, so its value there is deliberate.
  for (const auto& [file, group] :
       {std::pair{"VarovazuSettings", Members(hammer_->ToJson())}, std::pair{"Level1Costs", Members(costs_->ToJson())},
        std::pair{"LevelSettings", Members(levels_->ToJson())}}) {
    // The file is read again as raw JSON, because a loaded group cannot tell a value set in the
    // asset from a default left in place by a missing or misspelt key.
    const std::optional<vz::Json> json =
        vz::ReadJsonFile(vz::paths::AssetsDir() / "Settings" / (std::string(file) + ".json"));
    ASSERT_TRUE(json);
    EXPECT_EQ(Members(*json), group) << file;
  }
  EXPECT_EQ(hammer_->staminaIndex + hammer_->expRadAndScaleIndex + hammer_->expPowerIndex, 0);
}

// The three upgrade levels never pass the bound of the level's row, the golden hammer's
// raise included, so every table they index needs an entry for each level up to the
// largest bound.
TEST_F(ShippedSettings, EveryUpgradeTableCoversEveryLevelTheUpgradesCanReach) {
  // Stops the test on an empty list, where min_element and max_element return the end iterator,
  // which must not be dereferenced.
  ASSERT_FALSE(hammer_->levelBounds.empty());
  EXPECT_GE(*std::min_element(hammer_->levelBounds.begin(), hammer_->levelBounds.end()), 1);
  EXPECT_TRUE(std::is_sorted(hammer_->levelBounds.begin(), hammer_->levelBounds.end()));
  // Levels count from 0, so a largest bound of 3 means indexes 0 to 3 and tables of at least 4
  // entries.
  const std::size_t levels = *std::max_element(hammer_->levelBounds.begin(), hammer_->levelBounds.end()) + 1;
  const struct {
    const char* name;
    std::size_t size;
  } tables[] = {
      {"staminas", hammer_->staminas.size()},
      {"staminaCosts", hammer_->staminaCosts.size()},
      {"expRads", hammer_->expRads.size()},
      {"scaleValues", hammer_->scaleValues.size()},
      {"maxRotSpeedValues", hammer_->maxRotSpeedValues.size()},
      {"camShakeValues", hammer_->camShakeValues.size()},
      {"expRadAndScaleCosts", hammer_->expRadAndScaleCosts.size()},
      {"expPowers", hammer_->expPowers.size()},
      {"expPowerRads", hammer_->expPowerRads.size()},
      {"expPowerCosts", hammer_->expPowerCosts.size()},
      {"Level1Costs.staminaCosts", costs_->staminaCosts.size()},
      {"Level1Costs.expRadAndScaleCosts", costs_->expRadAndScaleCosts.size()},
      {"Level1Costs.expPowerCosts", costs_->expPowerCosts.size()},
  };
  for (const auto& t : tables) EXPECT_GE(t.size, levels) << t.name;
}

// Each upgrade is worth having and costs more than the one before.
TEST_F(ShippedSettings, UpgradesGrowAndCostMoreLevelByLevel) {
  // Integer tables are copied into float vectors so that one loop can check both kinds. Floats
  // hold whole numbers exactly up to 16777216; above that, neighbouring prices could round to the
  // same value.
  const struct {
    const char* name;
    std::vector<float> values;
  } growing[] = {
      {"staminas", {hammer_->staminas.begin(), hammer_->staminas.end()}},
      {"expRads", hammer_->expRads},
      {"scaleValues", hammer_->scaleValues},
      {"maxRotSpeedValues", hammer_->maxRotSpeedValues},
      {"camShakeValues", hammer_->camShakeValues},
      {"expPowers", hammer_->expPowers},
      {"expPowerRads", hammer_->expPowerRads},
      {"staminaCosts", {hammer_->staminaCosts.begin(), hammer_->staminaCosts.end()}},
      {"expRadAndScaleCosts", {hammer_->expRadAndScaleCosts.begin(), hammer_->expRadAndScaleCosts.end()}},
      {"expPowerCosts", {hammer_->expPowerCosts.begin(), hammer_->expPowerCosts.end()}},
      {"Level1Costs.staminaCosts", {costs_->staminaCosts.begin(), costs_->staminaCosts.end()}},
      {"Level1Costs.expRadAndScaleCosts", {costs_->expRadAndScaleCosts.begin(), costs_->expRadAndScaleCosts.end()}},
      {"Level1Costs.expPowerCosts", {costs_->expPowerCosts.begin(), costs_->expPowerCosts.end()}},
  };
  for (const auto& t : growing) {
    ASSERT_FALSE(t.values.empty()) << t.name;
    // Checking the first entry is enough: the strict rise tested next keeps the rest above zero
    // too.
    EXPECT_GT(t.values.front(), 0.0f) << t.name;
    // Looks for a neighbouring pair whose left value is not below its right one. For 10, 20, 20 it
    // stops at the second pair and the test fails; reaching the end means a strict rise.
    EXPECT_TRUE(std::adjacent_find(t.values.begin(), t.values.end(), std::greater_equal<>()) == t.values.end())
        << t.name << " must rise with every level";
  }
  // The first level teaches upgrading: its prices undercut the later ones.
  for (std::size_t i = 0; i < costs_->staminaCosts.size() && i < hammer_->staminaCosts.size(); ++i) {
    EXPECT_LT(costs_->staminaCosts[i], hammer_->staminaCosts[i]) << i;
  }
}

TEST_F(ShippedSettings, TheLevelListsNameAssetsThatExist) {
  ASSERT_FALSE(levels_->buildingOrder.empty());
  ASSERT_FALSE(levels_->bonusLevelOrder.empty());
  // An obstacle list may be longer than its level list but not shorter, so an index valid for the
  // levels is valid for the obstacles too.
  EXPECT_GE(levels_->obtacles_LevelOrder.size(), levels_->buildingOrder.size());
  EXPECT_GE(levels_->obtacles_BonusLevelOrder.size(), levels_->bonusLevelOrder.size());
  const struct {
    const char* folder;
    const std::vector<std::string>& names;
  } lists[] = {{"Levels/", levels_->buildingOrder},
               {"Bonus Levels/", levels_->bonusLevelOrder},
               {"LevelsObstacles/", levels_->obtacles_LevelOrder},
               {"LevelsObstacles/", levels_->obtacles_BonusLevelOrder}};
  for (const auto& list : lists) {
    for (const std::string& name : list.names)
      EXPECT_TRUE(vz::Resources::Exists(list.folder + name)) << list.folder << name;
  }
}

// The shipped groups take remote values under their asset names, and report single-
// precision values as written.
class RemoteSettings : public services_test::RemoteConfigRun {};

TEST_F(RemoteSettings, TheShippedGroupsTakeTheirRemoteKeys) {
  vz::Resources::ClearCache();
  AddTracker();
  Frame();
  // A remote key is the asset name, an underscore and the field name. Values may be plain JSON or
  // text: the string "[2]" must become a one-element list and "False" the boolean false.
  // LevelSettingsX only begins like a real group; if it were matched, its true could replace the
  // false expected below.
  Activate(R"({"VarovazuSettings_timeSlowValue": 0.5, "VarovazuSettings_staminas": [9, 11],
               "VarovazuSettings_levelBounds": "[2]", "LevelSettings_isSoundEnable": "False",
               "Level1Costs_expPowerCosts": "[1,2,3]", "LevelSettingsX_isSoundEnable": true})");
  auto* hammer = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
  auto* levels = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  auto* costs = vz::Resources::Load<Level1Costs>("Settings/Level1Costs");
  // Taken before the remote values are applied, to show later that a field without a remote key
  // keeps the asset's value.
  const float assetRadius = hammer->expRads.at(0);
  int loaded = 0;
  // This order decides the order of the events: the hammer is second, so its event is looked up at
  // index 1 below.
  for (Obrix::GameOps::VariableGroup* group :
       std::initializer_list<Obrix::GameOps::VariableGroup*>{levels, hammer, costs}) {
    // The count is read with no Frame in between, so each callback must have run by the time Load
    // returns.
    Obrix::GameOps::RemoteConfig::Load(*group, [&] { ++loaded; });
  }
  EXPECT_EQ(loaded, 3);
  EXPECT_EQ(hammer->timeSlowValue, 0.5f);
  EXPECT_EQ(hammer->staminas, (std::vector<int>{9, 11}));
  EXPECT_EQ(hammer->levelBounds, std::vector<int>{2});
  EXPECT_EQ(hammer->expRads.at(0), assetRadius);
  EXPECT_FALSE(levels->isSoundEnable);
  EXPECT_TRUE(levels->isVibrationEnable);
  EXPECT_EQ(costs->expPowerCosts, (std::vector<int>{1, 2, 3}));

  Frame();
  ASSERT_EQ(published_->events.size(), 3u);
  EXPECT_EQ(published_->events[1].name, "variable_group_loaded.VarovazuSettings");
  // Compares the raw text, so field order and digits count as well. The float 0.05 widened to
  // double would print as 0.05000000074505806 and fail.
  EXPECT_TRUE(published_->events[1].data->starts_with(
      R"({"maxLineRendrerLength":5.0,"lineRendererSpeed":50.0,"vuviResponseForce":15.0,"flyingVelocityK":5.0,)"
      R"("timeSlowValue":0.5,"hammerReflectWall":12.5,"hammerReflectBuildingPart":12.5,"shootDelay":0.05,)"))
      << *published_->events[1].data;
  vz::Resources::ClearCache();
}

// Values that would crash or stall the play are refused by key; the asset's value stays.
TEST_F(RemoteSettings, ValuesThatWouldBreakThePlayAreRefusedByKey) {
  // These numbers all fit in a float, so they have to be refused for their size or sign, not for
  // overflow. The pair 1e20 and 400 must be refused as a whole, with neither element taken over.
  const struct {
    const char* key;
    const char* value;
  } hostile[] = {
      {"VarovazuSettings_expPowers", "[1e20, 400]"}, {"VarovazuSettings_expPowers", "[-1e30]"},
      {"VarovazuSettings_timeSlowValue", "0"},       {"VarovazuSettings_timeSlowValue", "-1"},
      {"VarovazuSettings_timeSlowValue", "1e5"},     {"VarovazuSettings_shootDelay", "1e30"},
  };
  for (const auto& c : hostile) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // Each case starts from a fresh cache and run; otherwise a value accepted by mistake in one
    // case would become the baseline of the next.
    vz::Resources::ClearCache();
    NewRun(services_test::FileUrl(source_));
    vz::Json document;
    document[c.key] = vz::Json::parse(c.value);
    Activate(document.dump());
    auto* hammer = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
    const vz::Json asset = hammer->ToJson();
    // Drops what was logged so far, so that the message checked below comes from the remote load
    // alone.
    vz::TakeCapturedLog();
    Obrix::GameOps::RemoteConfig::Load(*hammer);
    EXPECT_EQ(hammer->ToJson(), asset);
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: Remote config: the value of \"") + c.key + "\""), std::string::npos) << log;
  }
  vz::Resources::ClearCache();
}

}  // namespace
