// What the vibrator is asked, recorded whether or not a device takes it.
#include "platform/input/haptics.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace vz {
namespace {

// The record, the device switch and the log capture are static, so they carry over from one test
// to the next. The fixture clears the record on both sides of a test and captures the log only
// while it runs.
class HapticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Haptics::set_useDevices(false);  // a gamepad on the test machine must not change results
    Haptics::ClearRecord();
    SetLogCapture(true);
  }
  void TearDown() override {
    SetLogCapture(false);
    Haptics::ClearRecord();
  }
};

TEST_F(HapticsTest, EachRequestIsRecordedWithItsAmplitudeClampedToOneTo255) {
  struct Case {
    long long ms;
    int amplitude;
    bool cancel;
    int recorded;
    bool warned;
  };
  // 1 and 255 are the limits and pass without a warning; 0 is raised to 1 and 300 cut to 255, each
  // with one. 5000000000 ms does not fit in 32 bits and must come back whole.
  const Case cases[] = {{35, 85, true, 85, false}, {70, 255, false, 255, false}, {70, 1, true, 1, false},
                        {70, 0, true, 1, true},    {70, 300, true, 255, true},   {5000000000LL, 70, true, 70, false}};
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ms << " ms at " << c.amplitude);
    Haptics::Vibrate(c.ms, c.amplitude, c.cancel);
    const auto last = Haptics::LastRequest();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->milliseconds, c.ms);
    EXPECT_EQ(last->amplitude, c.recorded);
    EXPECT_EQ(last->cancel, c.cancel);
    EXPECT_FALSE(last->delivered) << "no device in use";
    // The record is not cleared between cases, so the count grows by one with each request,
    // clamped or not.
    EXPECT_EQ(Haptics::requestCount(), ++count);
    // Taking the log also empties it; otherwise the warning for 300 would still be found in the
    // last case, which expects none.
    EXPECT_EQ(TakeCapturedLog().find("warning: Haptics.Vibrate: amplitude") != std::string::npos, c.warned);
  }
  EXPECT_FALSE(Haptics::hasDevice());
}

TEST_F(HapticsTest, ADurationBelowOneMillisecondIsRefusedAndNotRecorded) {
  // A valid request goes first so that the refused ones have something to disturb: the count must
  // stay at 1 and the last duration at 35.
  Haptics::Vibrate(35, 80, true);
  for (long long ms : {0LL, -10LL}) {
    Haptics::Vibrate(ms, 80, false);
    EXPECT_NE(TakeCapturedLog().find("error: Haptics.Vibrate: duration " + std::to_string(ms)), std::string::npos);
  }
  EXPECT_EQ(Haptics::requestCount(), 1);
  EXPECT_EQ(Haptics::LastRequest()->milliseconds, 35);
  Haptics::ClearRecord();
  EXPECT_FALSE(Haptics::LastRequest());
  EXPECT_EQ(Haptics::requestCount(), 0);
}

}  // namespace
}  // namespace vz
