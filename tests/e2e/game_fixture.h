/*
 * Gives each end-to-end test its own data directory and freshly reset global state, then loads the
 * start-up scene. Nothing runs by itself after that: tests advance the game through Frames or
 * RunUntil and read the results from the globals, the prefs and the event file.
 */
#pragma once
// Runs the real game headless in a fresh data directory: the start-up scene, then the
// game scene built from the shipped assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/app/platform_setup.h"
#include "platform/core/frame_loop.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "platform/time/time.h"
#include "platform/window/window.h"
#include "scenes/scenes.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id and the test name keep tests that run at the same time out of each other's
    // data.
    dataDir = fs::temp_directory_path() /
              ("vz-e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    vz::paths::SetDataDir(dataDir);
    vz::PlayerPrefs::Open(dataDir / "prefs.sqlite");
    vz::World::Reset();
    vz::SceneManager::ClearRegistry();
    vz::Time::Reset();
    // A fixed seed makes the random draws repeat from run to run.
    vz::Random::InitState(7);
    Globals::ResetForTests();
    vz::WindowOptions headless;
    headless.headless = true;
    vz::Window::Open(headless);
    vz::StartPlatform(vz::PlatformOptions{true});
    scenes::RegisterAll();
    vz::SceneManager::LoadSceneNow(scenes::kStartupScene);
  }
  void TearDown() override {
    // The world goes while the prefs are still open, so objects being torn down can still reach
    // them; the directory goes last, once the database is closed.
    vz::World::Reset();
    vz::PlayerPrefs::Close();
    vz::SceneManager::ClearRegistry();
    std::filesystem::remove_all(dataDir);
  }
  void Frames(int n) {
    // The step is fixed, not measured, so 600 frames are ten simulated seconds however long they
    // take.
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(1.0f / 60);
  }
  // Frames until the condition holds, at most `limit`.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    // One more look after the last frame, so a condition that this frame fulfils still counts.
    return done();
  }
  std::string Events() {
    // If the file does not exist, the result is an empty string.
    std::ifstream in(dataDir / "events.jsonl");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  std::filesystem::path dataDir;
};
