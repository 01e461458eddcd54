/*
 * Surrounds each start-up test with its own data folder and a captured log, and offers helpers to
 * search the events written there. Main-thread work still queued is run at both ends, so calls
 * posted by one test do not arrive in the next. A derived fixture that overrides SetUp or TearDown
 * has to call the one here.
 */
#pragma once
// An empty world, clock and data folder, with the log captured and the services'
// stand-ins started afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/services/attribution_service.h"
#include "platform/services/product_analytics.h"
#include "platform/services/social_service.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

class StartupTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    vz::paths::SetDataDir(data_.path());
    vz::main_thread::RunPending();
    // Capture starts after the queue is emptied, which keeps messages from left-over work out of
    // the test's log.
    vz::SetLogCapture(true);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    vz::main_thread::RunPending();
    vz::SetLogCapture(false);
  }
  std::string Events() const { return ReadText(data_.path() / "events.jsonl"); }

  // A file that does not exist gives an empty text, so counting events before anything was written
  // yields 0.
  static std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }

  test_support::TempDir data_;
};
