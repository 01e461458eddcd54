#pragma once
#include "platform/motion/camera/impulse.h"
#include "platform/motion/tween/tweens.h"
#include "tests/platform/core/engine_fixture.h"

// The engine fixture with no tween or impulse left over from another test.
class MotionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    vz::Tweens::Clear();
    vz::Impulses::Clear();
  }
  void TearDown() override {
    vz::Tweens::Clear();
    vz::Impulses::Clear();
    EngineTest::TearDown();
  }
};
