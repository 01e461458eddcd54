#pragma once
#include "platform/motion/camera/impulse.h"
#include "platform/motion/tween/tweens.h"
#include "tests/support/engine_fixture.h"

// The engine fixture: its reset leaves no tween or impulse over from another test.
class MotionTest : public test_support::EngineTest {};
