/*
 * Puts the state that tests share, such as the world, clock, tweens, input, random seed and
 * events, back to a known start, and lets a test move time by hand. No frame runs unless a test
 * asks for it, and each lasts 1/60 s. Derived fixtures call this SetUp before building their
 * objects, since it empties the world.
 */
#pragma once
// A game scene's frame loop with a fresh preferences store in a temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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

namespace interface_test {

constexpr float kFrame = 1.0f / 60.0f;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-interface-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    vz::PlayerPrefs::Open(dir_ / "prefs.sqlite");
    vz::World::Reset();
    vz::Time::Reset();
    vz::Tweens::Clear();
    vz::input::Initialize();
    vz::input::Reset();
    vz::Random::InitState(11);
    Globals::ResetForTests();
    ZervEvents::ClearAll();
  }
  void TearDown() override {
    vz::World::Reset();
    vz::Tweens::Clear();
    vz::input::Reset();
    ZervEvents::ClearAll();
    // The store is closed before its folder is deleted.
    vz::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame; without it a quotient of 14.99 would run 14 frames
  // instead of 15.
  static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Plays a script and runs the frames it spans.
  static void Play(const vz::input::Script& script) {
    vz::input::Play(script);
    Frames(script.frameCount());
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace interface_test
