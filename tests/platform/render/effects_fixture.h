#pragma once
// A clean world stepped at 1/60 s, for components that simulate without drawing.
#include <gtest/gtest.h>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/time/time.h"

class EffectsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override {
    vz::World::Reset();
    vz::Time::Reset();
  }
  void TearDown() override {
    vz::World::Reset();
    vz::Time::Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(kFrame);
  }
};
