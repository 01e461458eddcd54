// A full headless frame (logic, physics, animation, the camera brain; no drawing) during
// the biggest explosion of the biggest level: the level with the most bricks, every
// upgrade at its top level, the hammer thrown at the middle of the wall. Each round builds
// the play scene, waits for the wall, throws, and times the frames from the hit until the
// bricks it knocked off are back in the pool. Reported: the median and the 99th
// percentile of those frames. Goal: 99th percentile under 4 ms (a phone at 60 fps has
// about a quarter of this machine's speed per core).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/math/random.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "tests/gameplay/hammer/play_scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kTopLevel = 9;
// The hit, the sphere's growth and full size (0.64 s at the top radius), the flight of
// the knocked bricks and their return to the pool 1 to 2 s after they were counted.
constexpr int kFramesPerRound = 150;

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
    vz::SetLogCapture(true);  // the play scene has no panels; their absence is logged
  }
  ~Round() {
    vz::World::Reset();
    vz::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Builds the scene, waits for the wall and throws at its middle; returns at the hit.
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
    play_ = play_scene::BuildPlay(2000);
    play_.settings->expPowerIndex = kTopLevel;
    play_.settings->expRadAndScaleIndex = kTopLevel;
    Frames(30);
    ZervEvents::GameStart.Raise();
    Frames(2);
    Throw(play_scene::BestTarget(hammer_tables::ExplosionRadius(*play_.settings)));
    for (int i = 0; i < 120 && play_.hammer.collision->_active; ++i) Frames(1);
    knocked_ = Globals::activatedBrickCount;
  }
  int knocked() const { return Globals::activatedBrickCount - knocked_; }
  int bricks() const { return Globals::currentLevelBrickCount; }

 private:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(kFrame);
  }
  void Play(const vz::input::Script& script) {
    vz::input::Play(script);
    while (vz::input::pendingScriptFrames() > 0) Frames(1);
  }
  void Throw(const vz::Vector3& target) {
    vz::input::Script press;
    press.Press({kWidth * 0.5f, kHeight * 0.5f}).Wait(2);
    Play(press);
    vz::Vector3 d = target - play_.hammer.centerTr->position();
    d.z = 0;
    d = glm::normalize(d) * 0.1f;
    vz::input::Script drag;
    drag.MoveTo({kWidth * (0.5f + d.x), kHeight * (0.5f + d.y)}).Wait(3).Release().Wait();
    Play(drag);
  }

  std::filesystem::path dir_;
  play_scene::Play play_;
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
