// The frame-rate label's counting and the screenshot names and paths.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "interface/effects/FPSDisplay.h"
#include "interface/effects/UtilScript.h"
#include "platform/render/screen.h"
#include "platform/services/screen_capture.h"
#include "platform/ui/text.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

// Feeds the display hand-sized ticks, then reads back its text and its two counters, time and
// frameCount, which Fresh also resets between cases.
class FPSDisplayTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    BuildScope scope;
    GameObject& go = CreateGameObject("FPS");
    display_ = &go.AddComponent<FPSDisplay>();
    display_->fpsText = &go.AddComponent<Text>();
  }
  // One frame of exactly `seconds` of real time (a power-of-two fraction, so the sums
  // stay exact).
  void Frame(float seconds) { FrameLoop::Tick(seconds); }
  // Forgets whatever the frames before the test counted.
  void Fresh() {
    // This frame runs before the counters are zeroed, so whatever it adds to them is discarded and
    // the next tick starts a full period.
    Frames(1);
    display_->time = 0.0f;
    display_->frameCount = 0;
    display_->fpsText->text.clear();
  }
  const std::string& Shown() const { return display_->fpsText->text; }
  FPSDisplay* display_ = nullptr;
};

// 64 rather than 60 frames a second: 1/64 s adds up exactly, so no frame drifts across
// a refresh.
TEST_F(FPSDisplayTest, ASteadyFrameRateIsShownOncePerSecond) {
  Fresh();
  std::vector<int> refreshedAt;
  for (int frame = 1; frame <= 200; ++frame) {
    // Clearing the text before each tick means that any text found afterwards was written by that
    // very tick.
    display_->fpsText->text.clear();
    FrameLoop::Tick(1.0f / 64.0f);
    if (!Shown().empty()) {
      EXPECT_EQ(Shown(), "64 FPS") << frame;
      refreshedAt.push_back(frame);
    }
  }
  // 200 frames are 3.125 s, so three periods complete; a fourth would need frame 256.
  EXPECT_EQ(refreshedAt, (std::vector<int>{64, 128, 192}));
}

// The frames are drawn whatever the game's clock does: paused, slowed or running.
TEST_F(FPSDisplayTest, TheRateIsThatOfRealTimeWhateverTheTimeScale) {
  for (float scale : {0.0f, 0.6f, 1.0f}) {
    SCOPED_TRACE(scale);
    Fresh();
    Time::set_timeScale(scale);
    for (int frame = 0; frame < 64; ++frame) FrameLoop::Tick(1.0f / 64.0f);
    EXPECT_EQ(Shown(), "64 FPS");
  }
}

// A refresh resets frameCount to 0 but keeps the excess time. After 1.0625 s, 0.0625 s is carried,
// so the next period needs only 0.9375 s of new frames.
TEST_F(FPSDisplayTest, TheTimePastThePeriodCountsTowardTheNextOne) {
  Fresh();
  for (float dt : {0.5f, 0.25f, 0.125f, 0.0625f}) Frame(dt);
  EXPECT_TRUE(Shown().empty()) << "0.9375 s is short of the period";
  Frame(0.125f);  // 1.0625 s over 5 frames
  EXPECT_EQ(Shown(), "5 FPS");
  EXPECT_EQ(display_->time, 0.0625f);
  EXPECT_EQ(display_->frameCount, 0);
  display_->fpsText->text.clear();
  for (float dt : {0.5f, 0.25f, 0.125f}) Frame(dt);
  EXPECT_TRUE(Shown().empty());
  Frame(0.0625f);  // the carried 0.0625 s completes the period
  EXPECT_EQ(Shown(), "4 FPS");
  EXPECT_EQ(display_->time, 0.0f);
}

// 2.5 must give 2 and 3.5 must give 4. Rounding halves up would show 3 for the first, and
// truncating would show 3 for the second, so the pair rules out both.
TEST_F(FPSDisplayTest, HalvesRoundToTheEvenNeighbour) {
  struct Case {
    std::vector<float> frames;  // 2 s in all
    const char* shown;
  };
  const Case cases[] = {
      {{0.25f, 0.25f, 0.25f, 0.25f, 1.0f}, "2 FPS"},                    // 2.5
      {{0.125f, 0.125f, 0.125f, 0.125f, 0.25f, 0.25f, 1.0f}, "4 FPS"},  // 3.5
      {{0.5f, 0.5f, 0.5f, 0.5f}, "2 FPS"},                              // 2
  };
  for (const Case& c : cases) {
    Fresh();
    // Over 2 s an odd number of frames gives a rate ending in one half: 5 frames make 2.5. Each
    // list reaches 2 s only with its last frame, so there is one refresh per case.
    display_->pollingTime = 2.0f;
    for (float dt : c.frames) Frame(dt);
    EXPECT_EQ(Shown(), c.shown) << c.frames.size() << " frames";
  }
}

// "1080x1920_" then the time stamp as the screenshot name spells it.
bool LooksLikeAShotName(const std::string& name) {
  // In the shape a 'd' accepts one digit; every other character must match itself. The prefix fits
  // only the screen size that ScreenshotTest sets.
  const std::string prefix = "1080x1920_", shape = "dddd-dd-dd_dd-dd-dd.ddd.png";
  // The length is checked first, which keeps the indexing below within the name.
  if (name.size() != prefix.size() + shape.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = name[prefix.size() + i];
    // The cast matters because isdigit is undefined for a negative char value.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
  }
  return true;
}

class ScreenshotTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Records the path instead of writing a picture, and returns true. The lambda holds this, so
    // TearDown has to remove it before the fixture is gone.
    services::ScreenCapture::SetWriter([this](const std::string& path) { return written_.push_back(path), true; });
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    services::ScreenCapture::SetWriter(nullptr);
    // The folder is static and outlives the test; left set, it would prefix the paths of later
    // tests.
    UtilScript::ssFolder.clear();
    SceneTest::TearDown();
  }
  std::vector<std::string> written_;
};

TEST_F(ScreenshotTest, TheNameCarriesTheScreenSizeAndTheLocalTimeToTheMillisecond) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  // tm_mon counts from 0, so 4 is May and prints as 05.
  t.tm_mon = 4;
  t.tm_mday = 1;
  t.tm_hour = 13;
  t.tm_min = 45;
  t.tm_sec = 7;
  EXPECT_EQ(UtilScript::ScreenshotName(1080, 1920, t, 123), "1080x1920_2024-05-01_13-45-07.123.png");
  // Midnight prints as 00, and 7 ms is padded to 007 so the name keeps its width.
  t.tm_hour = 0;
  EXPECT_EQ(UtilScript::ScreenshotName(540, 960, t, 7), "540x960_2024-05-01_00-45-07.007.png");
}

TEST_F(ScreenshotTest, TakeSSReturnsTheBareNameAndTheFrameIsWrittenIntoTheFolderOnceRendered) {
  const std::string bare = UtilScript::TakeSS();
  EXPECT_TRUE(LooksLikeAShotName(bare)) << bare;
  UtilScript::ssFolder = "shots";
  const std::string inFolder = UtilScript::TakeSS();
  EXPECT_TRUE(LooksLikeAShotName(inFolder)) << inFolder;
  EXPECT_TRUE(written_.empty()) << "nothing before the frame is rendered";
  Frames(1);
  // The folder was set before the frame rendered, yet the first path has none: each path is
  // settled when TakeSS is called, and the writes follow the order of the calls.
  EXPECT_EQ(written_, (std::vector<std::string>{bare, "shots/" + inFolder}));
}

}  // namespace
