#pragma once
// The fixture every suite's own fixture builds on: the whole engine reset before and
// after each test (every module registers its reset, platform/core/reset.h), and the
// clock stepped as the headless game steps it, in frames of 1/FramesPerSecond s of real
// time. Suites whose frames must add up exactly use 64 (exact in binary); suites that
// want one physics step a frame use 50.
#include <gtest/gtest.h>

#include <utility>

#include "platform/core/frame_loop.h"
#include "platform/core/reset.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/time/time.h"

namespace test_support {

// The frame loop driven by hand, in frames of `dt` seconds of real time.
namespace clock {

inline void Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) vz::FrameLoop::Tick(dt);
}
// Frames until the scaled clock has moved on by `seconds`.
inline void Seconds(float seconds, float dt) {
  const float end = vz::Time::time() + seconds;
  while (vz::Time::time() < end) vz::FrameLoop::Tick(dt);
}
// The whole frames nearest to `seconds` of real time, whatever the time scale.
inline void RealSeconds(float seconds, float dt) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
// Frames until `done` holds, at most `limit`; whether it holds.
template <class Done>
bool RunUntil(Done done, int limit, float dt) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frames(1, dt);
  }
  return done();
}

}  // namespace clock

template <int FramesPerSecond = 60>
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / static_cast<float>(FramesPerSecond);

  void SetUp() override { vz::EngineReset::All(); }
  void TearDown() override { vz::EngineReset::All(); }

  static void Frames(int n, float dt = kFrame) { clock::Frames(n, dt); }
  static void Frame() { clock::Frames(1, kFrame); }
  static void Seconds(float seconds) { clock::Seconds(seconds, kFrame); }
  static void RealSeconds(float seconds) { clock::RealSeconds(seconds, kFrame); }
  template <class Done>
  static bool RunUntil(Done done, int limit = 600) {
    return clock::RunUntil(std::move(done), limit, kFrame);
  }
};

using EngineTest = EngineFixture<>;

}  // namespace test_support
