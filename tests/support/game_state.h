#pragma once
// A clean slate for the game's suites: an empty world and scene registry, the clocks at
// zero, a seeded random source, the shared state and the hub's events cleared, an empty
// preferences store in the suite's data folder, and the log captured.
#include <filesystem>

#include "gameplay/core/DebugKeys.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

namespace test_support {

inline constexpr const char* kPrefsFile = "prefs.db";

inline void ResetGame(unsigned seed, const std::filesystem::path& dataDir) {
  vz::World::Reset();
  vz::SceneManager::ClearRegistry();
  vz::Time::Reset();
  vz::Random::InitState(seed);
  Globals::ResetForTests();
  DebugKeys::Enable(false);
  ZervEvents::ClearAll();
  vz::paths::SetDataDir(dataDir);
  vz::PlayerPrefs::Open(dataDir / kPrefsFile);
  vz::PlayerPrefs::DeleteAll();
  vz::SetLogCapture(true);
}

// The developer's keys on for one test (a game started with --debug-keys).
struct DebugKeysOn {
  DebugKeysOn() { DebugKeys::Enable(true); }
  ~DebugKeysOn() { DebugKeys::Enable(false); }
  DebugKeysOn(const DebugKeysOn&) = delete;
  DebugKeysOn& operator=(const DebugKeysOn&) = delete;
};

}  // namespace test_support
