// The two connectivity guards: the per-frame pause of InternetCheck and the half-second
// checker with its box and haptic pulses.
#include <gtest/gtest.h>

#include <string>

#include "interface/settings/InternetCheck.h"
#include "interface/settings/InternetConnectionChecker.h"
#include "interface/settings/InternetConnectionUIBox.h"
#include "platform/app/application.h"
#include "platform/input/haptics.h"
#include "platform/services/reachability.h"
#include "platform/ui/ui_object.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;
using services::NetworkReachability;
using services::Reachability;

namespace {

// Common ground for both guards: a network state that the test decides, a captured log and a
// haptics record. All of these are global, so TearDown hands back the network override and the log
// capture before the scene goes.
class GuardTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Online(true);
    SetLogCapture(true);
    // Throws away what was logged so far, so that a test counts only its own lines.
    TakeCapturedLog();
    Haptics::set_useDevices(false);
  }
  void TearDown() override {
    Reachability::SetOverride(std::nullopt);
    SetLogCapture(false);
    SceneTest::TearDown();
  }
  static void Online(bool on) {
    Reachability::SetOverride(on ? NetworkReachability::ReachableViaCarrierDataNetwork
                                 : NetworkReachability::NotReachable);
  }
  // Moves on by one character after a hit, not by the length of the part, so overlapping hits
  // would count separately.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

class InternetCheckTest : public GuardTest {
 protected:
  // The panel starts hidden, so seeing it active later means that the guard has shown it.
  InternetCheck& Build(float period = 2.0f) {
    BuildScope scope;
    InternetCheck& check = CreateGameObject("Internet Check").AddComponent<InternetCheck>();
    check.checkPeriod = period;
    check.noInternetPanel = &CreateGameObject("No Internet Panel");
    check.noInternetPanel->SetActive(false);
    return check;
  }
};

TEST_F(InternetCheckTest, OnlineItLeavesThePlayAndItsTimeScaleAlone) {
  InternetCheck& check = Build();
  Frames(1);
  // Stands for a slow-down set by another component; an online guard must not write over it.
  Time::set_timeScale(0.3f);
  Seconds(5.0f);
  EXPECT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FALSE(check.noInternetPanel->activeSelf());
  EXPECT_TRUE(check.NoInternet.Empty());
  EXPECT_EQ(TakeCapturedLog().find(InternetCheck::kOfflineLine), std::string::npos);
}

TEST_F(InternetCheckTest, OfflineAtACheckItHoldsThePauseEveryFrameUntilTheNetworkReturns) {
  InternetCheck& check = Build();
  Frames(1);
  ASSERT_EQ(Globals::generalTimeScale, 1.0f);
  // The first check has already passed online, and the next is due 2 s after it. At 1.0 s nothing
  // may have changed; at 2.1 s the pause must be there.
  Online(false);
  Seconds(1.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "noticed only at the next check";
  Seconds(1.1f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(check.noInternetPanel->activeSelf());
  for (int i = 0; i < 30; ++i) {
    // The guard has to write its zero again in each frame, otherwise this one assignment would let
    // the play run on during the outage.
    Time::set_timeScale(1.0f);  // another component resuming the play
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
  }
  // The scaled wait stands still while paused: one line for the whole outage.
  EXPECT_EQ(Count(TakeCapturedLog(), InternetCheck::kOfflineLine), 1);

  Online(true);
  // Resuming does not wait for the next periodic check; one frame with the network back is enough.
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(check.noInternetPanel->activeSelf());
  EXPECT_TRUE(check.NoInternet.Empty());
  // The routine goes on: the next outage is caught at a later check.
  Online(false);
  // Just over one period of 2 s at normal speed, so the routine must have survived the pause.
  Seconds(2.1f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(InternetCheckTest, ResumingRestoresTheTimeScaleFoundAtCreation) {
  // Set before Build, because the guard takes the scale it finds at creation as the one to return
  // to.
  Time::set_timeScale(0.5f);
  InternetCheck& check = Build();
  Frames(1);
  EXPECT_EQ(Globals::generalTimeScale, 0.5f);
  Online(false);
  // At half speed 4.5 s of real time are 2.25 s of game time, enough to pass the 2 s period.
  Seconds(4.5f);  // 2 s of checks at half speed
  ASSERT_EQ(Time::timeScale(), 0.0f);
  // Called directly, this resumes without asking the network, so the pause lifts only until the
  // guard's next frame.
  check.ReachableInternet();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(check.noInternetPanel->activeSelf());
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "still offline: paused again the next frame";
  EXPECT_TRUE(check.noInternetPanel->activeSelf());
}

TEST_F(InternetCheckTest, AZeroPeriodChecksOncePerFrameAndTheQuitButtonQuits) {
  Online(false);
  Build(0.0f);
  // With no period to wait out, the guard must still yield between checks, or this call would not
  // return.
  Frames(3);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  FindObjectOfType<InternetCheck>()->QuitButton();
  EXPECT_TRUE(Application::isQuitting());
}

class CheckerTest : public GuardTest {
 protected:
  InternetConnectionChecker& Build() {
    BuildScope scope;
    InternetConnectionChecker& checker = CreateGameObject("Checker").AddComponent<InternetConnectionChecker>();
    Canvas& canvas = CreateCanvas("Canvas");
    // The box is built bare; its scale is the measure of whether it is open, 0 for closed and 1
    // for fully popped.
    RectTransform& box = CreateUIObject("Box", *canvas.gameObject().GetComponent<RectTransform>());
    checker.warningPanel = &box.gameObject().AddComponent<InternetConnectionUIBox>();
    box_ = &box.transform();
    return checker;
  }
  float BoxScale() const { return box_->localScale().x; }
  static void ExpectLastPulse(int amplitude) {
    // Stops the helper before an empty request is read. Going offline and coming back share the 70
    // ms length and differ in amplitude, 255 against 70.
    ASSERT_TRUE(Haptics::LastRequest().has_value());
    EXPECT_EQ(Haptics::LastRequest()->milliseconds, 70);
    EXPECT_EQ(Haptics::LastRequest()->amplitude, amplitude);
    EXPECT_TRUE(Haptics::LastRequest()->cancel);
  }
  Transform* box_ = nullptr;
};

TEST_F(CheckerTest, OfflineItPausesAndPopsTheBoxInRealTimeWithAStrongPulseEveryHalfSecond) {
  Globals::isVibrationEnable = true;
  Online(false);
  Build();
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The first check has paused the game, but the pop has not grown the box yet.
  EXPECT_EQ(BoxScale(), 0.0f);
  ExpectLastPulse(255);
  Seconds(0.27f);
  EXPECT_FLOAT_EQ(BoxScale(), 1.0f) << "the pop plays while the game is paused";
  // Clears the pulse of the first check, so that the 2.0 s below hold exactly four, one per half
  // second.
  Haptics::ClearRecord();
  Seconds(2.0f);
  EXPECT_EQ(Haptics::requestCount(), 4);
  ExpectLastPulse(255);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(CheckerTest, BackOnlineItClosesTheBoxAndRestoresTheTimeScaleItBeganWith) {
  Globals::isVibrationEnable = true;
  Time::set_timeScale(0.8f);
  InternetConnectionChecker& checker = Build();
  // The checker notes the scale of 0.8 in this frame, so the network must still be up here.
  Frames(1);
  EXPECT_EQ(checker._defTimeScale, 0.8f);
  Online(false);
  // Leaves room for the half-second check and for the pop after it.
  Seconds(1.0f);
  ASSERT_EQ(Time::timeScale(), 0.0f);
  ASSERT_FLOAT_EQ(BoxScale(), 1.0f);
  Online(true);
  Seconds(0.5f);
  EXPECT_EQ(Time::timeScale(), 0.8f);
  ExpectLastPulse(70);
  // The box needs this extra time to shrink, although the play has already resumed.
  Seconds(0.3f);
  EXPECT_EQ(BoxScale(), 0.0f);
}

TEST_F(CheckerTest, OnlineItUndoesAnyOtherTimeScaleWithinHalfASecond) {
  Build();
  Frames(1);
  for (float other : {0.2f, 0.0f}) {  // the aiming slow-down, the settings panel's pause
    // The zero case also shows that the wait between checks runs in real time, as game time stands
    // still.
    Time::set_timeScale(other);
    Seconds(0.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << other;
  }
}

TEST_F(CheckerTest, WithVibrationSwitchedOffItsPulsesAreSilent) {
  Globals::isVibrationEnable = false;
  Online(false);
  Build();
  Seconds(1.0f);
  // Covers both kinds of pulse, the one for the outage and the one for the return.
  Online(true);
  Seconds(1.0f);
  EXPECT_EQ(Haptics::requestCount(), 0);
}

}  // namespace
