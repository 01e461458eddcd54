// The throw controller's side of the offers: the continue after the end of stamina, the
// decline that loses the level, endless stamina, the golden hammer's raise and restore,
// the pointer handlers dropped while an offer takes the screen and added back one frame
// after its outcome, the time-out and the quit.
#include "interface/stamina/StaminaSliderController.h"
#include "platform/ui/slider.h"
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// Kept at namespace scope because the listeners are plain functions without a fixture to write to.
// They outlive a test, so SetUp sets them back to zero.
int panels = 0, fails = 0, continues = 0;
void OnPanel() { ++panels; }
void OnFail() { ++fails; }
void OnContinue() { ++continues; }

// Counts the activations of the object it sits on.
class EnableCounter : public vz::Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// Drives the throw controller through its own methods and through raised events, with no panels or
// buttons in the scene. The game is already started when a test body begins, so pointer input is
// live and the throw count is zero.
class Offers : public ThrowRig {
 protected:
  void SetUp() override {
    ThrowRig::SetUp();
    panels = fails = continues = 0;
    ZervEvents::OutOfStaminaPanelPopped.Add(&OnPanel);
    ZervEvents::GameFail.Add(&OnFail);
    ZervEvents::OutOfStaminaPanelAdWatched.Add(&OnContinue);
    StartGame();
  }
  // Returns only after the hammer has left the hand, so calls can follow one another and each one
  // is a separate throw.
  void Throw() {
    Gesture(0.1f, 0);
    UntilThrown();
  }
  // All three throws of stamina level 0, and the panel's event 1.2 s later.
  void UseUpStamina() {
    for (int i = 0; i < 3; ++i) Throw();
    // A tenth of a second beyond the 1.2 s delay, so the panel's event has been raised on return.
    Seconds(1.3f);
  }
  static std::size_t PointerHandlers() { return InputHandler::PointerPressed.Count(); }
  // All three pointer events must agree, so a handler left behind on one of them, or added twice,
  // fails the check. In this rig n is 1 while the controller listens and 0 while it does not.
  static bool AllPointerHandlers(std::size_t n) {
    return InputHandler::PointerPressed.Count() == n && InputHandler::PointerPressing.Count() == n &&
           InputHandler::PointerRemoved.Count() == n;
  }
  // Either of the two aim visuals counts as a shown aim, so a false result proves that both are
  // hidden.
  bool AimShown() const { return line->gameObject().activeSelf() || arrow->gameObject().activeSelf(); }
};

TEST_F(Offers, TheContinueResetsTheCountAtOnceAndGivesAWholeStaminaOneFrameAfterTheReward) {
  UseUpStamina();
  ASSERT_EQ(panels, 1);
  EXPECT_TRUE(AllPointerHandlers(0));
  vz::Time::set_timeScale(0.6f);  // a press on the button may have slowed time
  movement->OutOfStaminaAdButtonClicked();
  EXPECT_TRUE(Globals::outOfStaminaAdClicked);
  EXPECT_EQ(movement->throwCount, 0) << "before the advertisement's outcome";
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);
  EXPECT_FALSE(AimShown());

  // The reward stores the watched continue and raises its event within the call. Only the flag and
  // the pointer handlers wait for the next frame.
  movement->OutOfStaminaAdWatched();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("continueAdWatched"), 1);
  EXPECT_EQ(continues, 1);
  EXPECT_TRUE(AllPointerHandlers(0)) << "not in the frame of the reward";
  Frames(1);
  EXPECT_FALSE(Globals::outOfStaminaAdClicked);
  EXPECT_TRUE(AllPointerHandlers(1));

  // Three more throws are possible only because the click set the count back to zero; a count left
  // at 3 would have allowed none.
  UseUpStamina();
  EXPECT_EQ(movement->throwCount, 3);
  EXPECT_EQ(panels, 2) << "stamina runs out again after three more throws";
}

TEST_F(Offers, DecliningTheContinueLosesTheLevelAndForgetsTheWatchedContinue) {
  // Written by hand, as if a continue had been watched earlier in this level, so the 0 below shows
  // that the decline cleared it.
  vz::PlayerPrefs::SetInt("continueAdWatched", 1);
  UseUpStamina();
  ZervEvents::OutOfStaminaPanelClosed.Raise();
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("continueAdWatched"), 0);
  EXPECT_FALSE(AimShown());
  // Input that comes back does so one frame after an outcome, so two frames are enough to show
  // that none is coming.
  Frames(2);
  EXPECT_TRUE(AllPointerHandlers(0)) << "a lost level takes no more input";
}

TEST_F(Offers, AWinAndTheQuitForgetTheWatchedContinue) {
  vz::PlayerPrefs::SetInt("continueAdWatched", 1);
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("continueAdWatched"), 0);
  EXPECT_TRUE(AllPointerHandlers(0));
  // Set again because the win has just cleared it; otherwise the check after the quit would pass
  // without the quit doing anything.
  vz::PlayerPrefs::SetInt("continueAdWatched", 1);
  vz::World::RunApplicationQuit();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("continueAdWatched"), 0);
}

TEST_F(Offers, AFailedContinueLeavesItsFlagSoTheReArmedInputStillThrowsNothing) {
  UseUpStamina();
  movement->OutOfStaminaAdButtonClicked();
  // This general cancellation brings the handlers back but leaves outOfStaminaAdClicked set, and
  // that flag is what holds the next gesture back.
  ZervEvents::OnRewardedAdCancelled.Raise();  // the cancel button
  Frames(1);
  EXPECT_TRUE(AllPointerHandlers(1));
  EXPECT_TRUE(Globals::outOfStaminaAdClicked);
  Gesture(0.1f, 0);
  // A fixed wait instead of UntilThrown, since no throw is expected. The count was already zeroed
  // by the button, so the 0 below means that this gesture added nothing.
  Seconds(0.3f);
  EXPECT_EQ(movement->throwCount, 0);
  EXPECT_TRUE(movement->isCatch) << "the hammer never left the hand";
}

TEST_F(Offers, EndlessStaminaRewardedAtTwoOfThreeThrowsCountsNothingForItsTimeThenStartsFromZero) {
  Throw();
  Throw();
  movement->StaminaAdButtonClicked();
  EXPECT_TRUE(Globals::endlessStaminaAdClicked);
  EXPECT_TRUE(AllPointerHandlers(0));
  // The reward with the big panel open: its closing comes first.
  ZervEvents::EndlessStaminaPanelClosed.Raise();
  // Closing and reward arrive in the same frame, and each has work left for the next one. The
  // check for exactly one handler after that frame would catch input being added by both.
  ZervEvents::EndlessStaminaAdWatched.Raise();
  EXPECT_EQ(movement->throwCount, 0);
  EXPECT_TRUE(movement->_isOnEndlessStaminaTime);
  Frames(1);
  EXPECT_FALSE(Globals::endlessStaminaAdClicked);
  EXPECT_TRUE(AllPointerHandlers(1)) << "both routines ran, input came back once";

  // Four throws are one more than stamina level 0 allows, so they also show that stamina can't run
  // out during the boost.
  for (int i = 0; i < 4; ++i) Throw();
  EXPECT_EQ(movement->throwCount, 0);
  // Raised directly instead of waiting for a countdown, which this rig doesn't have. The next
  // throw is then the first one counted.
  ZervEvents::EndlessStaminaTimeEnd.Raise();
  EXPECT_FALSE(movement->_isOnEndlessStaminaTime);
  Throw();
  EXPECT_EQ(movement->throwCount, 1);
  EXPECT_TRUE(AllPointerHandlers(1)) << "the whole stamina is there again";
}

// One way for an offer to take the screen, paired with one way for it to end. Popping a panel sets
// no clicked flag, so those cases have a null flag; the advertisement buttons set one.
struct OfferCase {
  const char* name;
  std::function<void(VarovazuMovement&)> takeScreen;
  std::function<void(VarovazuMovement&)> outcome;
  bool* flag;  // the flag the outcome must clear; null when none is set
};

TEST_F(Offers, InputIsDroppedWhileAnOfferTakesTheScreenAndReturnsOneFrameAfterItsOutcome) {
  const OfferCase cases[] = {
      {"endless panel declined", [](VarovazuMovement&) { ZervEvents::EndlessStaminaAdPopped.Raise(); },
       [](VarovazuMovement&) { ZervEvents::NoThanksButtonClicked.Raise(); }, nullptr},
      {"golden panel cancelled", [](VarovazuMovement&) { ZervEvents::GoldenHammerAdPopped.Raise(); },
       [](VarovazuMovement&) { ZervEvents::OnRewardedAdCancelled.Raise(); }, nullptr},
      {"endless advertisement failed", [](VarovazuMovement& m) { m.StaminaAdButtonClicked(); },
       [](VarovazuMovement&) { ZervEvents::EndlessStaminaAdCancelled.Raise(); }, &Globals::endlessStaminaAdClicked},
      {"golden advertisement failed", [](VarovazuMovement& m) { m.GoldenHammerAdButtonClicked(); },
       [](VarovazuMovement&) { ZervEvents::GoldenHammerAdCancelled.Raise(); }, &Globals::goldenHammerAdClicked},
      {"endless advertisement given up", [](VarovazuMovement& m) { m.StaminaAdButtonClicked(); },
       [](VarovazuMovement&) { ZervEvents::OnRewardedAdCancelled.Raise(); }, &Globals::endlessStaminaAdClicked},
      {"golden advertisement rewarded", [](VarovazuMovement& m) { m.GoldenHammerAdButtonClicked(); },
       [](VarovazuMovement&) { ZervEvents::GoldenHammerAdWatched.Raise(); }, &Globals::goldenHammerAdClicked},
  };
  // The cases share one rig, so each must leave the handlers at 1 and both flags clear, which is
  // the state the next one starts from.
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.takeScreen(*movement);
    EXPECT_TRUE(AllPointerHandlers(0));
    if (c.flag) {
      EXPECT_TRUE(*c.flag);
    }
    c.outcome(*movement);
    EXPECT_TRUE(AllPointerHandlers(0)) << "not in the outcome's frame";
    Frames(1);
    EXPECT_TRUE(AllPointerHandlers(1));
    if (c.flag) {
      EXPECT_FALSE(*c.flag);
    }
    // Looks at both flags whatever the case, so an outcome that cleared its own offer's flag but
    // left the other one set would show here.
    EXPECT_FALSE(Globals::endlessStaminaAdClicked || Globals::goldenHammerAdClicked);
  }
}

// A reward while the big panel is open: its closing clears the offer's flag a frame
// later, and leaves pointer input to the watched event that follows.
TEST_F(Offers, ABigPanelClosedByItsRewardClearsItsFlagAFrameLaterAndLeavesInputToTheWatchedEvent) {
  // The lambdas capture nothing, so plain function pointers can hold them. Each case pairs an
  // advertisement button with the closing event and the flag of the same offer.
  const struct {
    const char* name;
    void (*button)(VarovazuMovement&);
    ZervEvents::Event* closed;
    bool* flag;
  } cases[] = {
      {"endless stamina", [](VarovazuMovement& m) { m.StaminaAdButtonClicked(); },
       &ZervEvents::EndlessStaminaPanelClosed, &Globals::endlessStaminaAdClicked},
      {"golden hammer", [](VarovazuMovement& m) { m.GoldenHammerAdButtonClicked(); },
       &ZervEvents::GoldenHammerPanelClosed, &Globals::goldenHammerAdClicked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.button(*movement);
    c.closed->Raise();
    EXPECT_TRUE(*c.flag) << "not in the reward's frame";
    Frames(1);
    EXPECT_FALSE(*c.flag);
    // Two further frames without a watched event show that the closing alone never brings input
    // back, not even late.
    Frames(2);
    EXPECT_TRUE(AllPointerHandlers(0));
    ZervEvents::NoThanksButtonClicked.Raise();  // input back for the next case; it clears no flag
    Frames(1);
    ASSERT_TRUE(AllPointerHandlers(1));
  }
}

// An aim still held when an offer's panel closes or the out-of-stamina panel is declined
// is hidden by that event's handler.
TEST_F(Offers, APanelClosingWhileTheAimIsHeldHidesTheAim) {
  // Every round below ends in a real throw, four in all. With the three of stamina level 0 the
  // third would end the stamina and drop the input needed for the last round.
  s.staminas = {10};
  const std::pair<const char*, ZervEvents::Event*> closings[] = {
      {"EndlessStaminaPanelClosed", &ZervEvents::EndlessStaminaPanelClosed},
      {"GoldenHammerPanelClosed", &ZervEvents::GoldenHammerPanelClosed},
      {"NoThanksButtonClicked", &ZervEvents::NoThanksButtonClicked},
      {"OutOfStaminaPanelClosed", &ZervEvents::OutOfStaminaPanelClosed},
  };
  for (const auto& [name, closing] : closings) {
    SCOPED_TRACE(name);
    // The last argument leaves the pointer down, so the aim is still on screen when the closing
    // event arrives.
    Gesture(0.1f, 0, 4, false);
    ASSERT_TRUE(AimShown());
    closing->Raise();
    EXPECT_FALSE(AimShown());
    // Letting go finishes the gesture as a throw, so the next round starts with a new press.
    Play(vz::input::Script().Release().Wait());
    UntilThrown();
    Frames(1);
  }
}

// The bound, the three levels before the raise and the three expected during it. Each level is
// raised on its own to the smaller of level + 3 and the bound.
struct GoldenCase {
  int bound, stamina, power, radius;
  int raisedStamina, raisedPower, raisedRadius;
};

TEST_F(Offers, TheGoldenHammerRaisesTheThreeLevelsByThreeUpToTheLevelsBoundAndItsEndRestoresThem) {
  // With bound 5, stamina 2 gives 5, power 4 would give 7 and is cut to 5, and radius 0 gives 3.
  // Bound 9 cuts nothing. Bound 1 keeps a stamina already at 1 and lifts the other two only to 1.
  const GoldenCase cases[] = {{5, 2, 4, 0, 5, 5, 3}, {9, 0, 1, 2, 3, 4, 5}, {1, 1, 0, 0, 1, 1, 1}};
  s.staminas = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const GoldenCase& c : cases) {
    // The bound is looked up by the level's index, so it sits at place 1 to match levelIndex.
    // Reading place 0 by mistake would find a bound of 0 and fail the case.
    s.levelBounds = {0, c.bound};
    Globals::levelIndex = 1;
    s.staminaIndex = c.stamina;
    s.expPowerIndex = c.power;
    s.expRadAndScaleIndex = c.radius;
    ZervEvents::GoldenHammerAdWatched.Raise();
    EXPECT_EQ(s.staminaIndex, c.raisedStamina) << "bound " << c.bound;
    EXPECT_EQ(s.expPowerIndex, c.raisedPower);
    EXPECT_EQ(s.expRadAndScaleIndex, c.raisedRadius);
    ZervEvents::GoldenHammerTimeEnd.Raise();
    EXPECT_EQ(s.staminaIndex, c.stamina);
    EXPECT_EQ(s.expPowerIndex, c.power);
    EXPECT_EQ(s.expRadAndScaleIndex, c.radius);
  }
}

TEST_F(Offers, TheGoldenHammerGivesMoreThrowsAndAGrownHammerWithoutResettingTheCount) {
  // Stamina and radius both start at level 0, so the bound of 5 leaves room for the full raise to
  // 3.
  s.levelBounds = {5};
  Throw();
  Throw();
  ZervEvents::GoldenHammerAdWatched.Raise();
  EXPECT_EQ(movement->throwCount, 2);
  // The hammer's scale is given a second to reach its new size before it is measured; the same
  // wait follows the end of the boost.
  Seconds(1.0f);
  EXPECT_NEAR(listener->transform().localScale().x, 1.3f, 1e-4f) << "the scale of radius level 3";
  Frames(1);
  // These are the third and fourth throws. At stamina level 0 the third would have been the last,
  // so the live input afterwards comes from the raised level.
  Throw();
  Throw();
  EXPECT_EQ(movement->throwCount, 4);
  EXPECT_TRUE(AllPointerHandlers(1)) << "stamina level 3 allows six throws";
  ZervEvents::GoldenHammerTimeEnd.Raise();
  Seconds(1.0f);
  EXPECT_NEAR(listener->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(Offers, AGoldenHammerStillRunningWhenStaminaRunsOutLosesItsLevelsThenAndAgainAtItsEnd) {
  // The same three throws at every level up to 3, so stamina still runs out after three although
  // the boost raises the stamina index.
  s.staminas = {3, 3, 3, 3};
  s.levelBounds = {5};
  s.expPowerIndex = 1;
  ZervEvents::GoldenHammerAdWatched.Raise();
  EXPECT_EQ(s.expPowerIndex, 4);
  Frames(1);
  for (int i = 0; i < 3; ++i) Throw();
  Seconds(1.1f);
  EXPECT_EQ(s.expPowerIndex, 4) << "not before the stamina end's 1.2 s";
  // The two waits add up to 1.3 s, which passes the 1.2 s mark at which the panel's event comes
  // and the levels go back.
  Seconds(0.2f);
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(s.expPowerIndex, 1);
  // The cached levels outlive the first restore: the boost's end writes the cached 1 over this 2.
  s.expPowerIndex = 2;  // anything written since is overwritten by the cache
  ZervEvents::GoldenHammerTimeEnd.Raise();
  EXPECT_EQ(s.expPowerIndex, 1);
  EXPECT_EQ(s.staminaIndex, 0);
}

TEST_F(Offers, TheGoldenEndRedrawsTheMeterWithTheThrowsUsed) {
  vz::Slider* bar = nullptr;
  {
    vz::BuildScope scope;
    StaminaSliderController& meter = vz::CreateGameObject("Stamina Meter").AddComponent<StaminaSliderController>();
    // The settings and the slider are filled in while the build scope is open, as the meter needs
    // them when it starts.
    meter._s = &s;
    bar = &vz::CreateGameObject("Bar").AddComponent<vz::Slider>();
    meter.slider = bar;
  }
  Frames(1);
  Throw();
  // The throw may already have moved the bar to its right place, so it is pushed to full first;
  // only a redraw at the golden end can bring it to 0.4.
  bar->set_value(1.0f);
  ZervEvents::GoldenHammerTimeEnd.Raise();
  EXPECT_FLOAT_EQ(bar->value(), 2.0f / 5.0f) << "stamina 3 less one throw, of the largest stamina 5";
}

TEST_F(Offers, EvolvingWithFalseOnlyRestoresAndEveryRaiseCachesAnew) {
  s.levelBounds = {9};
  s.staminas = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Nothing has been raised yet, so there are no cached levels to write back and the flag stays
  // false.
  movement->EvolveToGoldenHammer(false);
  EXPECT_FALSE(movement->_isCachedUpgradeIndexes);
  movement->EvolveToGoldenHammer(true);
  // The first raise takes stamina from 0 to 3 and the second caches that 3 before going to 6. The
  // restore therefore ends at 3, not at the 0 from before both raises.
  movement->EvolveToGoldenHammer(true);
  EXPECT_EQ(s.staminaIndex, 6) << "the second raise starts from the raised levels";
  movement->EvolveToGoldenHammer(false);
  EXPECT_EQ(s.staminaIndex, 3);
}

TEST_F(Offers, WithoutABoundForTheLevelTheGoldenHammerRaisesNothingAndSaysSo) {
  s.levelBounds.clear();
  s.staminaIndex = 1;
  // Takes out whatever was logged so far, so the search below sees only what this raise wrote.
  vz::TakeCapturedLog();
  movement->EvolveToGoldenHammer(true);
  // The level started at 1 and stays there: a missing bound means no raise at all, not a raise
  // without a limit.
  EXPECT_EQ(s.staminaIndex, 1);
  EXPECT_NE(vz::TakeCapturedLog().find("levelBounds"), std::string::npos);
}

TEST_F(Offers, ATimeOutPutsTheHammerBackInTheRightHandAndReplaysTheLightningOneAndAHalfSecondsLater) {
  EnableCounter* lightning = nullptr;
  {
    vz::BuildScope scope;
    lightning = &vz::CreateGameObject("Lightning").AddComponent<EnableCounter>();
  }
  movement->ligthningParticle = &lightning->gameObject();
  Throw();
  movement->HammerCollNotActive();
  // Read after the set-up and the throw, so activations up to this point don't count and the check
  // below measures the time-out's own replay.
  const int enables = lightning->enables;
  ZervEvents::GameTimeOut.Raise();
  // The waits of 1.4 s and 0.2 s stand on either side of the 1.5 s delay: nothing may have
  // happened after the first, and everything must have after the second.
  Seconds(1.4f);
  EXPECT_FALSE(HeldIn(*right));
  EXPECT_FALSE(Triggered("idle"));
  Seconds(0.2f);
  EXPECT_TRUE(HeldIn(*right));
  EXPECT_TRUE(movement->isCatch);
  EXPECT_TRUE(hammerBody->isKinematic());
  EXPECT_TRUE(Triggered("idle"));
  // Exactly one new activation: the object was switched on afresh once, and it stays on
  // afterwards.
  EXPECT_EQ(lightning->enables, enables + 1);
  EXPECT_TRUE(lightning->gameObject().activeSelf());
  EXPECT_EQ(rightArm->weight, 0.0f) << "rig off";
}

TEST_F(Offers, WhenDisabledOnlyTheCancellationsTheDeclineAndTheLeaderboardStay) {
  // Other components of the rig listen too: what counts is what this one takes off.
  const std::pair<ZervEvents::Event*, std::size_t> removed[] = {
      {&ZervEvents::GameStart, 1},
      {&ZervEvents::GameTimeOut, 1},
      {&ZervEvents::GameSuccess, 1},
      {&ZervEvents::EndlessStaminaAdPopped, 1},
      {&ZervEvents::EndlessStaminaPanelClosed, 1},
      {&ZervEvents::EndlessStaminaAdWatched, 1},
      {&ZervEvents::EndlessStaminaTimeEnd, 1},
      {&ZervEvents::GoldenHammerAdPopped, 1},
      {&ZervEvents::GoldenHammerPanelClosed, 1},
      {&ZervEvents::GoldenHammerAdWatched, 1},
      {&ZervEvents::GoldenHammerTimeEnd, 1},
      {&ZervEvents::NoThanksButtonClicked, 1},
      {&ZervEvents::OutOfStaminaPanelPopped, 1},
      {&ZervEvents::EndlessStaminaAdCancelled, 0},
      {&ZervEvents::GoldenHammerAdCancelled, 0},
      {&ZervEvents::OutOfStaminaPanelClosed, 0},
      {&ZervEvents::LeaderboardOpened, 0},
      {&ZervEvents::OnRewardedAdCancelled, 0},
  };
  // All counts are taken before the controller is disabled, and only the differences are compared,
  // so handlers of other components cancel out.
  std::vector<std::size_t> before;
  for (const auto& entry : removed) before.push_back(entry.first->Count());
  movement->set_enabled(false);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i] - removed[i].first->Count(), removed[i].second) << "event " << i;
  }
  // The game was started in SetUp, so the handlers were on until now; a disabled controller must
  // not react to a press.
  EXPECT_TRUE(AllPointerHandlers(0));
}

}  // namespace
}  // namespace hammer_test
