// The game as a player starts it, in a window for 600 frames (the splash, the game
// scene, the built-in test player throwing), at 540 x 960 and 1080 x 1920: each run in a
// child process of its own, so peak_rss_mb is that run's peak resident memory alone.
// With DISPLAY set the window is a real X window (run it under the window tool's X
// server), else SDL's off-screen one. Goal: peak_rss_mb under 150 at either size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/game_app.h"

namespace {

constexpr int kFrames = 600;

// Runs the game in the child; its peak resident set in kB comes back through the pipe.
long PeakKilobytesOfARun(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    setenv("LP_NUM_THREADS", "8", 0);
    std::string dir = (std::filesystem::temp_directory_path() / "vz-bench-window-XXXXXX").string();
    if (!mkdtemp(dir.data())) _exit(1);
    varovazu::CommandLine line;
    line.dataDir = dir;
    line.frames = kFrames;
    line.autoplay = 1;
    line.width = width;
    line.height = height;
    varovazu::RunGame(line);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    const long kb = usage.ru_maxrss;
    if (write(fds[1], &kb, sizeof kb) != sizeof kb) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  long kb = -1;
  if (child < 0 || read(fds[0], &kb, sizeof kb) != sizeof kb) kb = -1;
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return kb;
}

void BM_WindowRun(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  long kb = -1;
  for (auto _ : state) kb = PeakKilobytesOfARun(width, height);
  if (kb < 0) {
    state.SkipWithError("the game run failed");
    return;
  }
  state.counters["peak_rss_mb"] = static_cast<double>(kb) / 1024.0;
}

}  // namespace

BENCHMARK(BM_WindowRun)->Arg(540)->Arg(1080)->ArgName("width")->Iterations(1)->Unit(benchmark::kSecond);
