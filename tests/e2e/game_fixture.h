#pragma once
// Runs the real game headless in a fresh data directory (the scenario kit): the start-up
// scene, then the game scene built from the shipped assets. The kit resets the engine
// and the game when it starts and when it ends; the engine fixture does it around the
// test, and steps the kit's frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "platform/time/time.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"
#include "tests/support/text.h"

class GameTest : public test_support::EngineTest {
 protected:
  static_assert(kFrame == scenario::Game::kFrameSeconds, "the fixture steps the kit's frames");

  void SetUp() override {
    EngineFixture::SetUp();
    game = std::make_unique<scenario::Game>();
  }
  void TearDown() override {
    game.reset();
    EngineFixture::TearDown();
  }
  std::string Events() { return game->Events(); }
  static int Count(const std::string& text, const std::string& what) { return test_support::Occurrences(text, what); }
  std::unique_ptr<scenario::Game> game;
};
