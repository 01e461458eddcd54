#pragma once
// Shared by the services suites: a scratch folder, and a pump of main-thread work for
// results that services deliver from their worker threads.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/main_thread.h"
#include "platform/core/paths.h"

namespace services_test {

// A fresh folder, removed with its contents. All of them live under one folder of the
// test program, removed when it ends, so that a data folder a later test still points
// at and recreates never outlives the program.
class TempDir {
 public:
  TempDir() : path_(Make(Root())) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

 private:
  struct RootDir {
    std::filesystem::path path = Make(std::filesystem::temp_directory_path());
    ~RootDir() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const std::filesystem::path& Root() {
    static const RootDir root;
    return root.path;
  }
  static std::filesystem::path Make(const std::filesystem::path& parent) {
    std::string pattern = (parent / "vz-services-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  std::filesystem::path path_;
};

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
