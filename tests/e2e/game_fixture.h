#pragma once
// Runs the real game headless in a fresh data directory (the scenario kit): the start-up
// scene, then the game scene built from the shipped assets.
#include <gtest/gtest.h>

#include <filesystem>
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
#include "tests/support/scenario.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<scenario::Game>();
    dataDir = game->dataDir();
  }
  void TearDown() override { game.reset(); }
  void Frames(int n) { game->Frames(n); }
  // Frames until the condition holds, at most `limit`.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    return game->RunUntil(done, static_cast<float>(limit) * scenario::Game::kFrameSeconds);
  }
  std::string Events() { return game->Events(); }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  std::unique_ptr<scenario::Game> game;
  std::filesystem::path dataDir;
};
