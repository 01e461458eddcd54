// A full headless frame of the game scene (logic, physics, animation, the camera brain,
// the interface; no drawing) during the biggest explosion of the biggest level: the level
// with the most bricks, every upgrade at its top level, the hammer's hit where one
// explosion takes the most bricks. Each round loads the scene, waits for the wall, taps
// the start panel, sets off the hit and times the frames from it until the bricks it
// knocked off are back in the pool. Reported: the median and the 99th percentile of those
// frames, and frame_ratio: the frames' time over the time Bullet's own steps took in them
// (the same bodies, the same steps). Goals: 99th percentile under 4 ms (a phone at 60 fps
// has about a quarter of this machine's speed per core), frame_ratio at or under 1.25.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/game_round.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// The hit, the sphere's growth and full size (0.64 s at the top radius), the flight of
// the knocked bricks and their return to the pool 1 to 2 s after they were counted.
constexpr int kFramesPerRound = 150;

void BM_FrameDuringTheBiggestExplosion(benchmark::State& state) {
  vz::Screen::SetSize(kWidth, kHeight);
  bench_support::GameRound round;
  std::vector<double> ms;
  double frameSeconds = 0, bulletSeconds = 0;
  int framesLeft = 0, knocked = 0, rounds = 0;
  for (auto _ : state) {
    if (framesLeft == 0) {
      round.Load();
      round.Explode();
      framesLeft = kFramesPerRound;
      ++rounds;
    }
    const double bulletBefore = vz::physics::BulletStepSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    vz::FrameLoop::Tick(bench_support::kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1e3);
    frameSeconds += seconds;
    bulletSeconds += vz::physics::BulletStepSeconds() - bulletBefore;
    if (--framesLeft == 0) knocked += round.knocked();
  }
  state.counters["median_ms"] = bench_support::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench_support::Percentile(ms, 0.99);
  state.counters["max_ms"] = bench_support::Percentile(ms, 1.0);
  state.counters["bullet_ms"] = bulletSeconds * 1e3 / static_cast<double>(ms.size());
  state.counters["frame_ratio"] = bulletSeconds > 0 ? frameSeconds / bulletSeconds : 0.0;
  state.counters["level_bricks"] = round.bricks();
  state.counters["knocked_per_round"] = rounds > 0 ? static_cast<double>(knocked) / rounds : 0.0;
}

}  // namespace

BENCHMARK(BM_FrameDuringTheBiggestExplosion)
    ->UseManualTime()
    ->Iterations(4 * kFramesPerRound)
    ->Unit(benchmark::kMillisecond);
