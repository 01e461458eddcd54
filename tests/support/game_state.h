#pragma once
// The game's reset, in one place for every suite that runs game code: the engine's (every
// module's registered reset), then the game's own state: the shared state of `Globals`
// and the class-level events of the hub and the pointer, which outlive any scene.
#include <filesystem>

#include "gameplay/core/DebugKeys.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/input/InputHandler.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "tests/support/engine_fixture.h"

namespace test_support {

inline constexpr const char* kPrefsFile = "prefs.db";

// The game's own state as a launch finds it.
inline void ResetGameState() {
  Globals::ResetForTests();
  DebugKeys::Enable(false);
  ZervEvents::ClearAll();
  for (auto* e : {&InputHandler::PointerPressed, &InputHandler::PointerPressing, &InputHandler::PointerMoved,
                  &InputHandler::PointerRemoved, &InputHandler::PointerCancelled}) {
    e->Clear();
  }
}

// The engine and the game as a launch finds them.
inline void ResetEngineAndGame() {
  vz::EngineReset::All();
  ResetGameState();
}

// A run in `dataDir` on a reset engine: a seeded random source, an empty preferences
// store there, and the log captured.
inline void OpenRun(unsigned seed, const std::filesystem::path& dataDir) {
  vz::Random::InitState(seed);
  vz::paths::SetDataDir(dataDir);
  vz::PlayerPrefs::Open(dataDir / kPrefsFile);
  vz::PlayerPrefs::DeleteAll();
  vz::SetLogCapture(true);
}

// A fresh run in `dataDir`: the engine and the game reset, then the run opened.
inline void ResetGame(unsigned seed, const std::filesystem::path& dataDir) {
  ResetEngineAndGame();
  OpenRun(seed, dataDir);
}

// The engine fixture for suites that run game code: the game's state is reset with the
// engine's, before and after each test.
template <int FramesPerSecond = 60>
class GameFixture : public EngineFixture<FramesPerSecond> {
 protected:
  void SetUp() override {
    EngineFixture<FramesPerSecond>::SetUp();
    ResetGameState();
  }
  void TearDown() override {
    EngineFixture<FramesPerSecond>::TearDown();
    ResetGameState();
  }
};

// The developer's keys on for one test (a game started with --debug-keys).
struct DebugKeysOn {
  DebugKeysOn() { DebugKeys::Enable(true); }
  ~DebugKeysOn() { DebugKeys::Enable(false); }
  DebugKeysOn(const DebugKeysOn&) = delete;
  DebugKeysOn& operator=(const DebugKeysOn&) = delete;
};

}  // namespace test_support
