// What a hammer meets in every level: its dust stops on every surface it can come to
// rest on, and each level's obstacle wears the look of the level's platform.
#include <set>
#include <string>
#include <vector>

#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/Obstacle.h"
#include "gameplay/level/ObstaclesSettings.h"
#include "gameplay/settings/LevelSettings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "play.h"

namespace {

// The levels whose obstacle settings name an obstacle.
std::vector<int> LevelsWithObstacles() {
  // The position in obtacles_LevelOrder is the level index. Missing settings give an empty list,
  // and an entry whose asset is missing or lists no obstacle is skipped.
  std::vector<int> levels;
  const LevelSettings* settings = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  if (!settings) return levels;
  for (std::size_t i = 0; i < settings->obtacles_LevelOrder.size(); ++i) {
    const auto* obstacle =
        vz::Resources::Load<ObstaclesSettings>("LevelsObstacles/" + settings->obtacles_LevelOrder[i]);
    if (obstacle && !obstacle->obtacles.empty()) levels.push_back(static_cast<int>(i));
  }
  return levels;
}

int LevelCount() {
  const LevelSettings* settings = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  return settings ? static_cast<int>(settings->buildingOrder.size()) : 0;
}

// The game, relaunched on the given normal level, its level standing.
bool OnLevel(scenario::Game& game, int level) {
  // The index has to be stored before the relaunch, which starts the game on it. Scene pointers
  // taken before this call belong to the old scene, so callers fetch theirs afterwards.
  vz::PlayerPrefs::SetInt("levelIndex", level);
  game.Relaunch();
  return game.WaitForLevel();
}

// The set keeps an object once even if it has several boxes or is reached through two obstacles.
// It sorts by address, so the order of the parts is not fixed.
std::vector<vz::GameObject*> ObstacleParts(scenario::Game& game) {
  std::set<vz::GameObject*> parts;
  for (Obstacle* obstacle : game.GetAll<Obstacle>()) {
    for (vz::BoxCollider* box : obstacle->gameObject().GetComponentsInChildren<vz::BoxCollider>()) {
      parts.insert(&box->gameObject());
    }
  }
  return {parts.begin(), parts.end()};
}

// Where to set the hammer down: a point along the surface and the height of its upper side.
struct Surface {
  std::string name;
  float x, top;
};

Surface TopOf(vz::GameObject& go) {
  if (vz::BoxCollider* box = go.GetComponent<vz::BoxCollider>()) {
    const vz::Bounds b = box->bounds();
    return {go.name(), b.center.x, b.max().y};
  }
  // Paint on the floor: a box of its scale with nothing to touch.
  const vz::Vector3 at = go.transform().position(), size = go.transform().localScale();
  // Position is the middle, so half the height gives the top, and the point lies three tenths of
  // the width left of the middle. At x 0, y 0 with a scale of 10 by 0.2, that is x -3 and top 0.1.
  return {go.name(), at.x - size.x * 0.3f, at.y + size.y * 0.5f};
}

// The hammer lands on the surface's top with a little speed along it; its dust plays,
// and stops once it lies still.
void ExpectTheDustStopsOn(scenario::Game& game, const Surface& surface) {
  SCOPED_TRACE(surface.name);
  HammerCollision* contact = game.Get<HammerCollision>();
  // A failed assertion here leaves only this helper; the caller goes on to its next surface.
  ASSERT_TRUE(contact && contact->dustParticle0);
  vz::ParticleSystem& dust = *contact->dustParticle0;
  scenario_play::PutHammerHead(game, {surface.x, surface.top + 0.65f, 0});
  // Must follow PutHammerHead, which sets the velocity to zero. At 0.4 the hammer starts well
  // above the 0.05 that counts as still.
  scenario_play::HammerBody(game)->set_velocity({0.4f, 0, 0});
  bool played = false;
  const bool still = game.RunUntil(
      [&] {
        // Remembers dust seen in any frame, since it may have stopped by the time the hammer is
        // slow. Stillness counts only after dust has played, so without dust the wait runs its
        // full 8 seconds and both checks below fail.
        played = played || dust.isPlaying();
        return played && vz::vec3::Magnitude(scenario_play::HammerBody(game)->velocity()) < 0.05f;
      },
      8.0f);
  EXPECT_TRUE(played) << "the hammer raised no dust on it";
  EXPECT_TRUE(still) << "the hammer never came to rest";
  EXPECT_TRUE(game.RunUntil([&] { return !dust.isPlaying(); }, 4.0f)) << "the dust goes on with the hammer at rest";
}

TEST(ScenarioSurfaces, TheDustStopsOnEverySurfaceAHammerCanRestOn) {
  scenario::Game game;
  std::vector<int> levels = LevelsWithObstacles();
  ASSERT_FALSE(levels.empty());
  // Level 0 goes first because the floor, path and pad are tried only there; the other levels add
  // just their obstacles.
  levels.insert(levels.begin(), 0);
  for (int level : levels) {
    SCOPED_TRACE("level index " + std::to_string(level));
    ASSERT_TRUE(OnLevel(game, level));
    ASSERT_TRUE(game.StartLevel());
    // A throw up at the building first, so that the hammer is loose before it is placed on the
    // surfaces.
    scenario_play::Throw(game, {0.3f, 1});
    ASSERT_TRUE(scenario_play::UntilAtRest(game));
    std::vector<Surface> surfaces;
    if (level == 0) {
      for (const char* name : {"Floor", "Path", "Start Pad"}) {
        vz::GameObject* go = game.Find(name);
        if (go) surfaces.push_back(TopOf(*go));
        EXPECT_NE(go, nullptr) << "no " << name;
      }
      // The floor is first in the list of names, so front() is its entry. Only x changes: with the
      // pelvis at x 1 the hammer is set down at x -4, still at the floor's top.
      surfaces.front().x = scenario_play::Pelvis()->position().x - 5.0f;  // clear of the pad and the path
    }
    for (vz::GameObject* part : ObstacleParts(game)) surfaces.push_back(TopOf(*part));
    for (const Surface& surface : surfaces) ExpectTheDustStopsOn(game, surface);
  }
}

TEST(ScenarioSurfaces, EveryLevelsObstacleWearsItsPlatformsLook) {
  scenario::Game game;
  const std::vector<int> withObstacle = LevelsWithObstacles();
  for (int level = 0; level < LevelCount(); ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    ASSERT_TRUE(OnLevel(game, level));
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(gm && gm->selectedPlatform && gm->selectedPlatform->transform().childCount() > 0);
    // The platform's first child carries the look that the obstacle's parts are compared with.
    const vz::MeshRenderer* look =
        gm->selectedPlatform->transform().GetChild(0)->gameObject().GetComponent<vz::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    const std::vector<Obstacle*> obstacles = game.GetAll<Obstacle>();
    const bool listed = std::find(withObstacle.begin(), withObstacle.end(), level) != withObstacle.end();
    // Checks both ways: a listed level must have an obstacle in its scene, and an unlisted one
    // must have none.
    EXPECT_EQ(!obstacles.empty(), listed);
    for (Obstacle* obstacle : obstacles) {
      for (vz::MeshRenderer* part : obstacle->gameObject().GetComponentsInChildren<vz::MeshRenderer>()) {
        // Compares the whole sets of shared materials, so a part that matches in only some of them
        // still fails.
        EXPECT_TRUE(part->sharedMaterials == look->sharedMaterials)
            << part->gameObject().name() << " keeps its own look";
      }
    }
  }
}

}  // namespace
