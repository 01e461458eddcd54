// Three levels in a row with upgrades bought between them, then a fresh run on the same
// data directory, the way `varovazu --autoplay 3 --data-dir D` and a later start play.
// Each level's purchases are paid at the prices of their table: the first level's costs
// on level 1, the hammer settings' afterwards, each track counted up from level 0 again.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_player.h"
#include "game_fixture.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/game_object.h"

namespace {

class UpgradeRunTest : public GameTest {
 protected:
  // Plays `levels` levels with the test player; false when it did not finish in time.
  bool Play(int levels, std::vector<varovazu::LevelReport>& reports) {
    vz::GameObject& go = vz::CreateGameObject("Test Player");
    vz::DontDestroyOnLoad(go);
    varovazu::TestPlayer& player = go.AddComponent<varovazu::TestPlayer>();
    player.levelsToPlay = levels;
    bool finished = false;
    player.onLevel = [&](const varovazu::LevelReport& r) { reports.push_back(r); };
    player.onFinished = [&](bool) { finished = true; };
    const bool done = RunUntil(
        [&] {
          WatchTheStartPanel();
          return finished;
        },
        60 * 120 * levels);
    player.onLevel = nullptr;
    player.onFinished = nullptr;
    vz::Destroy(&go);
    return done;
  }
  // The wallet when a level's scene has loaded, and the wallet and the stored upgrade
  // levels when its start tap hides the start panel.
  struct LevelStart {
    int pointsAtLoad = 0, pointsAtTap = -1;
    int power = 0, radius = 0, stamina = 0;
  };
  void WatchTheStartPanel() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->startPanel) return;
    if (seen_.get() != gm) {
      seen_ = vz::Ref<GameManager>(gm);
      starts.push_back({vz::PlayerPrefs::GetInt("point")});
    }
    LevelStart& start = starts.back();
    if (start.pointsAtTap < 0 && !gm->startPanel->activeSelf()) {
      start = {start.pointsAtLoad, vz::PlayerPrefs::GetInt("point"), vz::PlayerPrefs::GetInt("expPowerIndex"),
               vz::PlayerPrefs::GetInt("expRadAndScaleIndex"), vz::PlayerPrefs::GetInt("staminaIndex")};
    }
  }
  // The price of taking a track from level 0 to `level`.
  static int Price(const std::vector<int>& costs, int level) {
    int sum = 0;
    for (int i = 0; i < level && i < static_cast<int>(costs.size()); ++i) sum += costs[static_cast<std::size_t>(i)];
    return sum;
  }
  std::vector<LevelStart> starts;
  vz::Ref<GameManager> seen_;

  // "name:index" of the level events, in the order they were written.
  std::vector<std::string> LevelEvents() {
    std::vector<std::string> out;
    std::istringstream lines(Events());
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_object()) continue;
      const std::string name = event.value("name", "");
      if (name != "level_started" && name != "level_completed") continue;
      out.push_back(name + ":" + std::to_string(event["payload"].value("index", -1)));
    }
    return out;
  }
};

TEST_F(UpgradeRunTest, ThreeLevelsAreWonWithUpgradesAndTheNextRunStartsAtTheFourth) {
  std::vector<varovazu::LevelReport> reports;
  ASSERT_TRUE(Play(3, reports)) << "the three levels did not end";
  ASSERT_EQ(reports.size(), 3u) << "level " << reports.back().level << ": " << reports.back().failure;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    EXPECT_EQ(reports[i].level, static_cast<int>(i) + 1);
    EXPECT_TRUE(reports[i].won) << reports[i].failure;
  }
  ASSERT_EQ(starts.size(), 3u);
  const auto* first = vz::Resources::Load<Level1Costs>("Settings/Level1Costs");
  const auto* later = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
  ASSERT_TRUE(first && later);
  int bought = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const LevelStart& s = starts[i];
    ASSERT_GE(s.pointsAtTap, 0) << "the start tap was not seen";
    const bool firstLevel = i == 0;
    const int price = Price(firstLevel ? first->expPowerCosts : later->expPowerCosts, s.power) +
                      Price(firstLevel ? first->expRadAndScaleCosts : later->expRadAndScaleCosts, s.radius) +
                      Price(firstLevel ? first->staminaCosts : later->staminaCosts, s.stamina);
    EXPECT_EQ(s.pointsAtLoad - s.pointsAtTap, price) << s.power << " " << s.radius << " " << s.stamina;
    bought += s.power + s.radius + s.stamina;
  }
  EXPECT_GT(bought, 0) << "points of the first levels went on upgrades for the next ones";
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelIndex"), 3);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelmapIndex"), 3);
  for (const char* key : {"staminaIndex", "expPowerIndex", "expRadAndScaleIndex"}) {
    EXPECT_EQ(vz::PlayerPrefs::GetInt(key), 0) << key << " holds after a win";
  }
  vz::PlayerPrefs::Save();
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_started:0", "level_completed:0", "level_started:1",
                                                     "level_completed:1", "level_started:2", "level_completed:2"}));

  game->Relaunch();
  std::vector<varovazu::LevelReport> next;
  ASSERT_TRUE(Play(1, next));
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].level, 4);
}

}  // namespace
