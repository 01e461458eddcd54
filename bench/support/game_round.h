#pragma once
// The game scene set up for the benchmarks that play it: the level with the most bricks,
// every upgrade at its top level, the start panel tapped and the hammer's hit set off where
// one explosion takes the most bricks. Headless unless a window is open.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/physics.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "scenes/scenes.h"

namespace bench_support {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kTopLevel = 9;
inline constexpr int kLevelWithMostBricks = 13;  // "Cathedral" in the level order: 1,840 bricks

// The standing brick with the most standing bricks within `radius`: where one explosion
// of that radius takes the most.
inline vz::Vector3 BestTarget(float radius) {
  std::vector<vz::Vector3> standing;
  for (const BoxContainer::Brick& b : BoxContainer::Instance()->bricks()) {
    if (b.gameObject->activeSelf() && b.gameObject->layer() == game_layers::kStandingBrick) {
      standing.push_back(b.transform->position());
    }
  }
  vz::Vector3 best(0, 0, 0);
  long most = -1;
  for (const vz::Vector3& at : standing) {
    const long n = std::count_if(standing.begin(), standing.end(),
                                 [&](const vz::Vector3& other) { return vz::vec3::Distance(other, at) < radius; });
    if (n > most) {
      most = n;
      best = at;
    }
  }
  return best;
}

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(kFrame);
}

class GameRound {
 public:
  GameRound() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-bench-game-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    vz::paths::SetDataDir(dir_);
    vz::PlayerPrefs::Open(dir_ / "prefs.db");
    vz::audio::Initialize(true);
    vz::input::Initialize();
    vz::SetLogCapture(true);
    scenes::RegisterAll();
  }
  ~GameRound() {
    vz::World::Reset();
    vz::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  GameRound(const GameRound&) = delete;
  GameRound& operator=(const GameRound&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // A fresh game scene on the biggest level, its wall built, the start panel showing.
  void Load() {
    vz::World::Reset();
    vz::Tweens::Clear();
    vz::Time::Reset();
    vz::Random::InitState(9);
    vz::input::Reset();
    vz::Physics::ResetLayerCollisions();
    Globals::ResetForTests();
    ZervEvents::ClearAll();
    vz::PlayerPrefs::DeleteAll();
    vz::PlayerPrefs::SetInt(save_keys::kLevelIndex, kLevelWithMostBricks);
    vz::PlayerPrefs::SetInt(save_keys::kExpPowerIndex, kTopLevel);
    vz::PlayerPrefs::SetInt(save_keys::kExpRadAndScaleIndex, kTopLevel);
    vz::SceneManager::LoadSceneNow(scenes::kGameScene);
    Frames(30);
    hammer_ = vz::FindObjectOfType<HammerCollision>();
    manager_ = vz::FindObjectOfType<GameManager>();
    if (!hammer_ || !manager_ || !hammer_->_s) {
      std::fprintf(stderr, "bench: the game scene has no hammer or level flow\n");
      std::exit(1);
    }
    hammer_->_s->expPowerIndex = kTopLevel;
    hammer_->_s->expRadAndScaleIndex = kTopLevel;
  }

  // Taps the start and sets off the biggest hit.
  void Explode() {
    manager_->StartPanelClicked();
    Frames(30);
    knockedBefore_ = Globals::activatedBrickCount;
    hammer_->Explode(BestTarget(hammer_tables::ExplosionRadius(*hammer_->_s)));
  }

  GameManager& manager() { return *manager_; }
  int knocked() const { return Globals::activatedBrickCount - knockedBefore_; }
  int bricks() const { return Globals::currentLevelBrickCount; }

 private:
  std::filesystem::path dir_;
  HammerCollision* hammer_ = nullptr;
  GameManager* manager_ = nullptr;
  int knockedBefore_ = 0;
};

inline double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const auto i = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(i, samples.size() - 1)];
}

}  // namespace bench_support
