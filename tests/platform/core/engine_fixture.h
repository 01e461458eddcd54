/*
 * Puts world, scene registry and clock back to a known state before and after a test, so leftovers
 * reach neither the next test nor this one; Frames then steps the engine.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/core/frame_loop.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/time/time.h"

// A clean world at a fixed frame time of 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override {
    vz::World::Reset();
    vz::SceneManager::ClearRegistry();
    vz::Time::Reset();
  }
  void TearDown() override {
    vz::World::Reset();
    vz::SceneManager::ClearRegistry();
    vz::Time::Reset();
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(dt);
  }
};
