#pragma once
// A clean world stepped at 1/60 s, for components that simulate without drawing.
#include <gtest/gtest.h>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

class EffectsTest : public test_support::EngineTest {};
