#pragma once
// The end-of-level reward screen on the game canvas: the level's points, the needle over
// the multiplier zones with the multiplied reward, the wallet total, the leaderboard's
// climb, the advertisement claim and the plain "no, thanks", and the coins that fly to
// the wallet. It is the level flow's leaderboard panel, so the flow opens it.
#include "scenes/parts/rewarded.h"

class GameManager;
class MenuManager;

namespace vz {
class GameObject;
}

namespace scenes {

inline constexpr const char* kRewardPlacement = "reward_multiply";

struct RewardOptions {
  GameManager* gameManager = nullptr;
  vz::GameObject* canvas = nullptr;        // the game canvas
  RewardedPlacements* rewarded = nullptr;  // the claim's placement is added here
};

struct RewardParts {
  vz::GameObject* panel = nullptr;
  MenuManager* menu = nullptr;
};

RewardParts BuildRewardScreen(const RewardOptions& options);

}  // namespace scenes
