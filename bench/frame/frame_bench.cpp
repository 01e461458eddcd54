// A full headless frame of the game scene (logic, physics, animation, the camera brain,
// the interface; no drawing) during the biggest explosion of the biggest level: the level
// with the most bricks, every upgrade at its top level, the hammer's hit where one
// explosion takes the most bricks. Each round loads the scene, waits for the wall, taps
// the start panel, sets off the hit and times the frames from it until the bricks it
// knocked off are back in the pool. Reported: the median and the 99th percentile of those
// frames. Goal: 99th percentile under 4 ms (a phone at 60 fps has about a quarter of this
// machine's speed per core).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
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
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "scenes/scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kTopLevel = 9;
// The hit, the sphere's growth and full size (0.64 s at the top radius), the flight of
// the knocked bricks and their return to the pool 1 to 2 s after they were counted.
constexpr int kFramesPerRound = 150;

// The standing brick with the most standing bricks within `radius`: where one explosion
// of that radius takes the most.
vz::Vector3 BestTarget(float radius) {
  std::vector<vz::Vector3> standing;
  for (const BoxContainer::Brick& b : BoxContainer::Instance()->bricks()) {
    if (b.gameObject->activeSelf() && b.gameObject->layer() == BoxContainer::kStandingBrickLayer) {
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

int LevelWithMostBricks() {
  return 13;  // "Cathedral" in the level order: 1,840 bricks
}

class Round {
 public:
  Round() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-bench-frame-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    vz::paths::SetDataDir(dir_);
    vz::PlayerPrefs::Open(dir_ / "prefs.db");
    vz::audio::Initialize(true);
    vz::input::Initialize();
    vz::Screen::SetSize(kWidth, kHeight);
    vz::SetLogCapture(true);
    scenes::RegisterAll();
  }
  ~Round() {
    vz::World::Reset();
    vz::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Loads the scene, waits for the wall, taps the start and sets off the hit.
  void Start() {
    vz::World::Reset();
    vz::Tweens::Clear();
    vz::Time::Reset();
    vz::Random::InitState(9);
    vz::input::Reset();
    vz::Physics::ResetLayerCollisions();
    Globals::ResetForTests();
    ZervEvents::ClearAll();
    vz::PlayerPrefs::DeleteAll();
    vz::PlayerPrefs::SetInt("levelIndex", LevelWithMostBricks());
    vz::PlayerPrefs::SetInt("expPowerIndex", kTopLevel);
    vz::PlayerPrefs::SetInt("expRadAndScaleIndex", kTopLevel);
    vz::SceneManager::LoadSceneNow(scenes::kGameScene);
    Frames(30);
    HammerCollision* hammer = vz::FindObjectOfType<HammerCollision>();
    GameManager* manager = vz::FindObjectOfType<GameManager>();
    if (!hammer || !manager || !hammer->_s) {
      std::fprintf(stderr, "bench_frame: the game scene has no hammer or level flow\n");
      std::exit(1);
    }
    hammer->_s->expPowerIndex = kTopLevel;
    hammer->_s->expRadAndScaleIndex = kTopLevel;
    manager->StartPanelClicked();
    Frames(30);
    knocked_ = Globals::activatedBrickCount;
    hammer->Explode(BestTarget(hammer_tables::ExplosionRadius(*hammer->_s)));
  }
  int knocked() const { return Globals::activatedBrickCount - knocked_; }
  int bricks() const { return Globals::currentLevelBrickCount; }

 private:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(kFrame);
  }

  std::filesystem::path dir_;
  int knocked_ = 0;
};

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const auto i = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(i, samples.size() - 1)];
}

void BM_FrameDuringTheBiggestExplosion(benchmark::State& state) {
  Round round;
  std::vector<double> ms;
  int framesLeft = 0, knocked = 0, rounds = 0;
  for (auto _ : state) {
    if (framesLeft == 0) {
      round.Start();
      framesLeft = kFramesPerRound;
      ++rounds;
    }
    const auto t0 = std::chrono::steady_clock::now();
    vz::FrameLoop::Tick(kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1e3);
    if (--framesLeft == 0) knocked += round.knocked();
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["max_ms"] = Percentile(ms, 1.0);
  state.counters["level_bricks"] = round.bricks();
  state.counters["knocked_per_round"] = rounds > 0 ? static_cast<double>(knocked) / rounds : 0.0;
}

}  // namespace

BENCHMARK(BM_FrameDuringTheBiggestExplosion)
    ->UseManualTime()
    ->Iterations(4 * kFramesPerRound)
    ->Unit(benchmark::kMillisecond);
