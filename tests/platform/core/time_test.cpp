#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

struct StepCounter : Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class Clock : public test_support::EngineTest {
 protected:
  StepCounter& Counter() {
    BuildScope scope;
    return CreateGameObject("counter").AddComponent<StepCounter>();
  }
};

// However fast the game runs, one frame never owes an unbounded catch-up of physics steps.
TEST_F(Clock, AFrameRunsABoundedNumberOfFixedSteps) {
  const struct {
    float scale, frame;
    int steps;
  } cases[] = {
      {1.0f, 0.1f, 5},    // a stall at normal speed catches up in full
      {1.0f, 10.0f, 5},   // a longer one is clamped first
      {4.0f, 0.1f, 8},    // fast motion after a stall
      {100.0f, 0.1f, 8},  // the fastest the clock takes
  };
  for (const auto& c : cases) {
    World::Reset();
    Time::Reset();
    StepCounter& counter = Counter();
    Frames(1, kFrame);
    Time::set_timeScale(c.scale);
    counter.steps = 0;
    Frames(1, c.frame);
    EXPECT_EQ(counter.steps, c.steps) << "scale " << c.scale << ", frame " << c.frame;
    counter.steps = 0;
    Frames(1, kFrame);  // what was dropped is not owed later
    EXPECT_LE(counter.steps, 8) << "scale " << c.scale;
  }
}

TEST_F(Clock, ATimeScaleThatIsNotANumberOrFloodsTheGameIsRefusedWithALog) {
  const struct {
    float asked, kept;
    bool logged;
  } cases[] = {
      {0.5f, 0.5f, false},         {0.0f, 0.0f, false},  // a pause
      {-2.0f, 0.0f, false},                              // taken as a pause
      {1e5f, 100.0f, true},                              // cut to the fastest
      {std::nanf(""), 0.6f, true}, {INFINITY, 0.6f, true},
  };
  SetLogCapture(true);
  for (const auto& c : cases) {
    Time::set_timeScale(0.6f);
    TakeCapturedLog();
    Time::set_timeScale(c.asked);
    EXPECT_EQ(Time::timeScale(), c.kept) << c.asked;
    const std::string log = TakeCapturedLog();
    EXPECT_EQ(log.find("error: time scale ") != std::string::npos, c.logged) << c.asked << ": " << log;
  }
  SetLogCapture(false);
}

}  // namespace
