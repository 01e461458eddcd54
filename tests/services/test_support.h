#pragma once
// Shared by the services suites: scratch folders and files, and a pump of main-thread work for
// results that services deliver from their worker threads.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/main_thread.h"
#include "platform/core/paths.h"
#include "tests/support/temp_dir.h"

namespace services_test {

using TempDir = test_support::TempDir;

// Points the resource root somewhere else for a scope.
class ScopedAssetsDir {
 public:
  explicit ScopedAssetsDir(const std::filesystem::path& dir) : previous_(vz::paths::AssetsDir()) {
    vz::paths::SetAssetsDir(dir);
  }
  ~ScopedAssetsDir() { vz::paths::SetAssetsDir(previous_); }
  ScopedAssetsDir(const ScopedAssetsDir&) = delete;
  ScopedAssetsDir& operator=(const ScopedAssetsDir&) = delete;

 private:
  std::filesystem::path previous_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string FileUrl(const std::filesystem::path& file) { return "file://" + file.string(); }

// Runs posted main-thread work until `done` holds; false if it never does within the
// bound (every fetch ends by its own timeout well before).
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(15)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    vz::main_thread::RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace services_test
