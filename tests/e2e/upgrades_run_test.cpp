// Three levels in a row with upgrades bought between them, then a fresh run on the same
// data directory, the way `varovazu --autoplay 3 --data-dir D` and a later start play.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_player.h"
#include "game_fixture.h"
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
    const bool done = RunUntil([&] { return finished; }, 60 * 120 * levels);
    player.onLevel = nullptr;
    player.onFinished = nullptr;
    vz::Destroy(&go);
    return done;
  }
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
  int earned = 0;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    EXPECT_EQ(reports[i].level, static_cast<int>(i) + 1);
    EXPECT_TRUE(reports[i].won) << reports[i].failure;
    earned += reports[i].bricks;
  }
  // Points of the first two levels went on upgrades for the next ones.
  EXPECT_LT(reports[2].points, earned);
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
