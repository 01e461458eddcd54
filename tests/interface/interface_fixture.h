#pragma once
// A game scene's frame loop with a fresh preferences store in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/math/random.h"
#include "platform/motion/tween/tweens.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"
#include "tests/support/temp_dir.h"

namespace interface_test {

constexpr float kFrame = 1.0f / 60.0f;

class SceneTest : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    dir_.emplace("vz-interface");  // a fresh folder at each set-up, as suites set up again
    vz::PlayerPrefs::Open(*dir_ / "prefs.sqlite");
    vz::input::Initialize();
    vz::Random::InitState(11);
  }

  // The interface's waits are counted in whole frames of real time here.
  static void Seconds(float s) { RealSeconds(s); }
  // Plays a script and runs the frames it spans.
  static void Play(const vz::input::Script& script) {
    vz::input::Play(script);
    Frames(script.frameCount());
  }

 private:
  std::optional<test_support::TempDir> dir_;
};

}  // namespace interface_test
