// The cost of a frame that writes 10,000 preferences: the in-memory writes and the one
// transaction that commits them at the frame's end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 10000;

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "vz-bench-prefs-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

void BM_TenThousandSetIntInOneFrame(benchmark::State& state) {
  const fs::path dir = MakeTempDir();
  vz::PlayerPrefs::Open(dir / "prefs.sqlite");
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("upgrade_" + std::to_string(i));
  int frame = 0;
  for (auto _ : state) {
    ++frame;  // a new value each frame, so every write really changes the store
    for (const std::string& key : keys) vz::PlayerPrefs::SetInt(key, frame);
    vz::PlayerPrefs::EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
  vz::PlayerPrefs::Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_TenThousandSetIntInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
