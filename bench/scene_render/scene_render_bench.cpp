// The game scene drawn in an off-screen window (SDL's "offscreen" driver, Mesa's
// llvmpipe held to LP_NUM_THREADS threads, 8 unless set) on the biggest level, in four
// views: the start screen, the frames of the biggest explosion, the reward screen after
// the win and the level map; at 540 x 960 and 1080 x 1920. A frame is timed from the
// start of its tick to the finished picture in the window (the tick, the present and
// waiting for the rasteriser; no pacing sleep). Counters: median_ms and p99_ms of those
// frames, cpu_ms the process CPU time per frame (every thread, the rasteriser's
// included), draws and triangles of the last frame. Goals: p99 under 16.7 ms at 540 x 960
// and under 33 ms at 1080 x 1920.
//
// With VZ_BENCH_SHOTS set to a folder, each view also leaves a PNG of its last frame there.
//
// BM_FirstGameFrame: the frame that builds the game scene once the splash has asked for
// it, with nothing cached (resources read again, a fresh glyph atlas). Goal: under 100 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/game_round.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/resources.h"
#include "platform/ui/font.h"
#include "platform/window/window.h"

namespace {

enum View { kStart, kExplosion, kReward, kMap };
constexpr int kTimedFrames = 150;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool OpenWindow(int width, int height) {
  setenv("LP_NUM_THREADS", "8", 0);  // before the first context: llvmpipe reads it once
  vz::WindowOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  return vz::Window::Open(options);
}

void DrawnFrame() {
  vz::FrameLoop::Tick(bench_support::kFrame);
  vz::Window::Present();
  glFinish();
}

void DrawnFrames(int n) {
  for (int i = 0; i < n; ++i) DrawnFrame();
}

template <class Done>
void DrawnFramesUntil(Done done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) DrawnFrame();
}

// Plays the round up to the view (every frame drawn, as the window would).
void Reach(bench_support::GameRound& round, View view) {
  round.Load();
  if (view == kStart) return;
  round.Explode();
  if (view == kExplosion) return;
  DrawnFrames(60);
  ZervEvents::GameSuccess.Raise();
  GameManager& manager = round.manager();
  DrawnFramesUntil([&] { return manager.leaderboardPanel && manager.leaderboardPanel->activeSelf(); }, 900);
  DrawnFrames(30);
  if (view == kReward) return;
  manager.MapGraphOpen();
  DrawnFrames(60);
}

void BM_SceneFrame(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
  if (!OpenWindow(width, height)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  bench_support::GameRound round;
  Reach(round, view);
  std::vector<double> ms;
  double cpu = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    DrawnFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += ProcessCpuSeconds() - cpu0;
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1e3);
  }
  state.counters["median_ms"] = bench_support::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench_support::Percentile(ms, 0.99);
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(ms.size());
  state.counters["draws"] = vz::Renderer::stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(vz::Renderer::stats().triangles);
  if (const char* shots = std::getenv("VZ_BENCH_SHOTS")) {  // a folder: a PNG of each view, to compare looks
    vz::FrameLoop::Tick(bench_support::kFrame);
    vz::Renderer::SaveScreenshot(std::string(shots) + "/view" + std::to_string(view) + "-" + std::to_string(width) +
                                 ".png");
  }
  vz::World::Reset();
}

// A copy of the default font under a new name each time makes Font::Default() load it
// afresh, with an empty atlas.
std::filesystem::path FreshFontCopy(const std::filesystem::path& dir, int n) {
  const std::filesystem::path copy = dir / ("font-" + std::to_string(n) + ".ttf");
  std::error_code ec;
  std::filesystem::copy_file(vz::Font::DefaultPath(), copy, std::filesystem::copy_options::overwrite_existing, ec);
  return copy;
}

void BM_FirstGameFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  if (!OpenWindow(width, height)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  bench_support::GameRound round;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vz::World::Reset();
    vz::Resources::ClearCache();
    vz::Font::SetDefaultPath("");
    vz::Font::SetDefaultPath(FreshFontCopy(round.dir(), ++n));
    vz::SceneManager::LoadScene(scenes::kGameScene);
    state.ResumeTiming();
    DrawnFrame();
  }
  vz::Font::SetDefaultPath("");
  vz::World::Reset();
}

}  // namespace

BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{kStart, kExplosion, kReward, kMap}, {540, 1080}})
    ->ArgNames({"view", "width"})
    ->UseManualTime()
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstGameFrame)->Arg(540)->Arg(1080)->ArgName("width")->Iterations(5)->Unit(benchmark::kMillisecond);
