// The shipped tables make a fair game: each level can be won by aiming well within its
// throws, the first with the starting stamina, later ones only with upgrades. A throw
// is modelled as the hammer exploding at the brick it hits: every standing brick whose
// centre lies within the explosion radius is knocked off. The throws are chosen
// greedily (the hit that knocks the most), which a careful player comes close to; the
// rules below leave a share of the throws to spare for a player who aims less well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/paths.h"
#include "platform/storage/json_file.h"
#include "platform/storage/resources.h"

namespace {

struct Brick {
  float x, y;
};

// The wall the level builder places for a level asset, by its sampling rule.
std::vector<Brick> WallOf(const std::string& buildSettingsPath) {
  const std::optional<vz::Json> json = vz::ReadJsonFile(vz::paths::AssetsDir() / (buildSettingsPath + ".json"));
  if (!json) return {};
  const float brickSize = json->value("brickSize", 0.0f);
  const int pixelStep = json->value("pixelStep", 0);
  const vz::Texture2D* texture = vz::Resources::LoadTexture(json->value("textureMap", std::string()));
  const int step = static_cast<int>(static_cast<float>(pixelStep) * brickSize);  // unit brick template
  if (!texture || step < 1) return {};
  const int columns = texture->width() / step, rows = texture->height() / step;
  std::vector<Brick> wall;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      if (texture->GetPixel(i * step, j * step).a > 0.5f) {
        wall.push_back({brickSize * static_cast<float>(i - columns / 2), brickSize * static_cast<float>(j)});
      }
    }
  }
  return wall;
}

// Throws a careful player needs to bring the wall down to its last ten bricks.
int ThrowsToWin(const std::vector<Brick>& wall, float radius) {
  const std::size_t n = wall.size();
  std::vector<std::vector<std::size_t>> reach(n);
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t b = 0; b < n; ++b) {
      const float dx = wall[b].x - wall[c].x, dy = wall[b].y - wall[c].y;
      if (dx * dx + dy * dy <= radius * radius) reach[c].push_back(b);
    }
  }
  std::vector<bool> standing(n, true);
  std::size_t left = n;
  int throws = 0;
  while (left > 10) {
    std::size_t best = 0, bestCount = 0;
    for (std::size_t c = 0; c < n; ++c) {
      if (!standing[c]) continue;
      const std::size_t count =
          std::count_if(reach[c].begin(), reach[c].end(), [&](std::size_t b) { return standing[b]; });
      if (count > bestCount) best = c, bestCount = count;
    }
    for (std::size_t b : reach[best]) standing[b] = false;
    left -= bestCount;
    ++throws;
  }
  return throws;
}

struct Upgrades {
  int stamina = 0, radius = 0, power = 0;
};

// What a budget of points buys when the cheapest next level is bought first, each
// track up to the bound of the level's row.
Upgrades Buy(int budget, int bound, const VarovazuSettings& s) {
  Upgrades u;
  int* levels[] = {&u.stamina, &u.radius, &u.power};
  const std::vector<int>* costs[] = {&s.staminaCosts, &s.expRadAndScaleCosts, &s.expPowerCosts};
  for (;;) {
    int next = -1;
    for (int t = 0; t < 3; ++t) {
      if (*levels[t] < bound && (next < 0 || (*costs[t])[*levels[t]] < (*costs[next])[*levels[next]])) next = t;
    }
    if (next < 0 || (*costs[next])[*levels[next]] > budget) return u;
    budget -= (*costs[next])[*levels[next]];
    ++*levels[next];
  }
}

class Tuning : public ::testing::Test {
 protected:
  void SetUp() override {
    vz::Resources::ClearCache();
    hammer_ = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
    levels_ = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
    ASSERT_NE(hammer_, nullptr);
    ASSERT_NE(levels_, nullptr);
  }
  void TearDown() override { vz::Resources::ClearCache(); }

  float Radius(int radius, int power) const { return hammer_->expRads.at(radius) + hammer_->expPowerRads.at(power); }
  float Radius(int upgrade) const { return Radius(upgrade, upgrade); }
  int Bound(int levelIndex) const {
    return hammer_->levelBounds.at(std::min<std::size_t>(levelIndex, hammer_->levelBounds.size() - 1));
  }

  VarovazuSettings* hammer_ = nullptr;
  LevelSettings* levels_ = nullptr;
};

TEST_F(Tuning, TheFirstLevelIsWonWithTheStartingStaminaLeavingThrowsToSpare) {
  const std::vector<Brick> wall = WallOf("Levels/" + levels_->buildingOrder.at(0));
  ASSERT_FALSE(wall.empty());
  EXPECT_LE(ThrowsToWin(wall, Radius(0)), hammer_->staminas.at(0) - 3);
}

TEST_F(Tuning, LaterLevelsNeedUpgrades) {
  for (std::size_t k = 4; k < levels_->buildingOrder.size(); ++k) {
    const std::vector<Brick> wall = WallOf("Levels/" + levels_->buildingOrder[k]);
    EXPECT_GE(ThrowsToWin(wall, Radius(0)), hammer_->staminas.at(0))
        << levels_->buildingOrder[k] << " can be won with no throw to spare and no upgrade";
  }
}

// The points of the level before (one per brick) buy upgrades that leave a quarter of
// the throws to spare.
TEST_F(Tuning, ThePointsOfTheLevelBeforeBuyWhatALevelNeeds) {
  for (std::size_t k = 1; k < levels_->buildingOrder.size(); ++k) {
    const int budget = static_cast<int>(WallOf("Levels/" + levels_->buildingOrder[k - 1]).size());
    const Upgrades u = Buy(budget, Bound(static_cast<int>(k)), *hammer_);
    const std::vector<Brick> wall = WallOf("Levels/" + levels_->buildingOrder[k]);
    const int throws = ThrowsToWin(wall, Radius(u.radius, u.power));
    EXPECT_LE(throws * 4, hammer_->staminas.at(u.stamina) * 3)
        << levels_->buildingOrder[k] << ": " << throws << " of " << hammer_->staminas.at(u.stamina) << " throws";
  }
}

TEST_F(Tuning, AtTheBoundOfItsRowEveryLevelIsComfortable) {
  for (std::size_t k = 0; k < levels_->buildingOrder.size(); ++k) {
    const int bound = Bound(static_cast<int>(k));
    const int throws = ThrowsToWin(WallOf("Levels/" + levels_->buildingOrder[k]), Radius(bound));
    EXPECT_LE(throws * 2, hammer_->staminas.at(bound)) << levels_->buildingOrder[k];
  }
  // A bonus level comes after a won level at the earliest; there it is fair, if not easy.
  for (const std::string& bonus : levels_->bonusLevelOrder) {
    const int throws = ThrowsToWin(WallOf("Bonus Levels/Buildings/" + bonus), Radius(Bound(1)));
    EXPECT_LE(throws * 4, hammer_->staminas.at(Bound(1)) * 3) << bonus;
  }
}

}  // namespace
