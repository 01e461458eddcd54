/*
 * Turns the public Input calls into one pointer snapshot per frame and compares it field by field
 * with an expected one, so tests can list whole frames as tables. The test class brings up the
 * engine and then input before each test.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/core/frame_loop.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

#include <ostream>

namespace glm {
// Readable failures for positions.
inline void PrintTo(const vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm

namespace vz::input_test {

// What the pointer looks like to the game on one frame.
struct PointerFrame {
  bool down, held, up;
  Vector2 position;
  Vector2 delta;
};

inline PointerFrame ReadPointer() {
  // Button 0 only; building a Vector2 drops the z of both vectors.
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
          Vector2(Input::mousePosition()), Vector2(Input::mouseDelta())};
}

inline void ExpectPointer(const PointerFrame& actual, const PointerFrame& expected) {
  // EXPECT carries on after a mismatch, so one run shows each wrong field.
  EXPECT_EQ(actual.down, expected.down);
  EXPECT_EQ(actual.held, expected.held);
  EXPECT_EQ(actual.up, expected.up);
  EXPECT_EQ(actual.position, expected.position);
  EXPECT_EQ(actual.delta, expected.delta);
}

class InputTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input::Initialize();
  }
};

}  // namespace vz::input_test
