// The release: the delayed throw from the aim centre, the recoil, the count against
// stamina and its end, and the releases that throw nothing.
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// What the world looks like when OnHammerThrowed is raised (right after the kick).
struct AtThrow {
  int count = 0;
  // Gains one entry per announcement, so a test can check their number and order; the other fields
  // keep only the latest throw.
  std::vector<int> counts;
  Vector3 heroVelocity{0, 0, 0};
  Vector3 hammerImpulse{0, 0, 0};
  Vector3 hammerPosition{0, 0, 0};
  Vector3 centre{0, 0, 0};
  Vector3 forward{0, 0, 0};
};
// The handlers below are free functions that cannot reach the fixture, so what they read and
// record lives at file scope. SetUp refreshes it before each test, or one test would see the
// throws of another.
AtThrow seen;
vz::Rigidbody* seenHero = nullptr;
vz::Rigidbody* seenHammer = nullptr;
vz::Transform* seenCentre = nullptr;
int activations = 0;
int panels = 0;

void OnThrown(int count) {
  seen.count = count;
  seen.counts.push_back(count);
  seen.heroVelocity = seenHero->velocity();
  // Velocity times mass equals the impulse for a hammer that was at rest before the kick: 50 x 10
  // gives the 500 the tests expect.
  seen.hammerImpulse = seenHammer->velocity() * seenHammer->mass();
  seen.hammerPosition = seenHammer->transform().position();
  seen.forward = seenHammer->transform().forward();
  seen.centre = seenCentre->position();
}
void OnActivated() { ++activations; }
void OnPanel() { ++panels; }

class ThrowRelease : public ThrowRig {
 protected:
  void SetUp() override {
    ThrowRig::SetUp();
    seen = AtThrow{};
    seenHero = pelvisBody;
    seenHammer = hammerBody;
    seenCentre = centre;
    activations = panels = 0;
    ZervEvents::OnHammerThrowed.Add(&OnThrown);
    ZervEvents::HammerCollisionActivate.Add(&OnActivated);
    ZervEvents::OutOfStaminaPanelPopped.Add(&OnPanel);
    StartGame();
  }
  void Throw(float shareX, float shareY) {
    Gesture(shareX, shareY);
    UntilThrown();
  }
};

// A share of 0.1 is an offset of 5 (50 units per share), and the recoil is 15 times the offset,
// pointing away from the throw: 15 x 5 = 75.
TEST_F(ThrowRelease, AFullDragThrowsWith500AndKicksTheHeroBackAt75) {
  Throw(0, 0.1f);
  EXPECT_EQ(seen.count, 1) << "the count after the first throw";
  EXPECT_NEAR(seen.hammerImpulse.x, 0.0f, 1e-3f);
  EXPECT_NEAR(seen.hammerImpulse.y, 500.0f, 1e-2f);
  EXPECT_NEAR(seen.heroVelocity.y, -75.0f, 1e-3f);
  EXPECT_NEAR(seen.heroVelocity.x, 0.0f, 1e-4f);
  EXPECT_NEAR(seen.hammerPosition.x, seen.centre.x, 1e-4f);
  EXPECT_NEAR(seen.hammerPosition.y, seen.centre.y, 1e-4f);
  // The centre lies at z -1 and the hammer was built at -0.5, so this tells a move in x and y from
  // a copy of the whole position.
  EXPECT_NEAR(seen.hammerPosition.z, -0.5f, 1e-4f) << "the hammer keeps its own depth";
  EXPECT_NEAR(seen.forward.y, 1.0f, 1e-4f) << "it flies head first";
  EXPECT_EQ(activations, 1);
}

TEST_F(ThrowRelease, TheRecoilGrowsWithTheDragOppositeToTheThrow) {
  Throw(-0.04f, 0.03f);  // an offset of (-2, 1.5)
  // The offset is 2.5 long; times -15 it gives (30, -22.5), a kick of 37.5, half that of the full
  // drag.
  EXPECT_NEAR(seen.heroVelocity.x, 30.0f, 1e-3f);
  EXPECT_NEAR(seen.heroVelocity.y, -22.5f, 1e-3f);
  EXPECT_NEAR(glm::length(seen.hammerImpulse), 500.0f, 1e-2f) << "the impulse is not";
}

TEST_F(ThrowRelease, AfterTheThrowTheHammerFliesFreeInNormalTime) {
  Throw(0.1f, 0);
  EXPECT_EQ(hammerGo->transform().parent(), nullptr);
  EXPECT_FALSE(hammerBody->isKinematic());
  EXPECT_FALSE(hammerBody->useGravity()) << "no gravity until the first contact";
  EXPECT_TRUE(pelvisBody->useGravity());
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);
  EXPECT_FALSE(movement->isCatch);
  EXPECT_TRUE(Triggered("fall"));
  EXPECT_TRUE(animator->GetBool("isFalling"));
  EXPECT_FALSE(line->gameObject().activeSelf());
  EXPECT_EQ(rig->weight, 0.0f);
  EXPECT_NEAR(vz::vec3::Distance(movement->_currentMousePosition, centre->position()), 0.0f, 1.0f)
      << "the aim point is back on the centre";

  // At 500 / 10 = 50 units a second the hammer covers 10 in 0.2 s. The tolerance of 1 is a little
  // more than one frame of flight, 50 / 64 = 0.78.
  const Vector3 from = hammerGo->transform().position();
  Seconds(0.2f);
  const Vector3 travelled = hammerGo->transform().position() - from;
  EXPECT_NEAR(travelled.x, 50.0f * 0.2f, 1.0f) << "impulse 500 over mass 10";
  EXPECT_NEAR(travelled.y, 0.0f, 1e-3f) << "straight";

  movement->HammerCollNotActive();
  EXPECT_TRUE(hammerBody->useGravity());
  EXPECT_FALSE(movement->hammerCollActive);
}

TEST_F(ThrowRelease, TheThrowWaitsTheShootDelayInSlowedTime) {
  Gesture(0, 0.1f);
  EXPECT_TRUE(movement->_isSlowed);
  EXPECT_EQ(vz::Time::timeScale(), 0.6f);
  const float realStart = vz::Time::unscaledTime();
  UntilThrown();
  const float waited = vz::Time::unscaledTime() - realStart;
  // The delay of 0.05 s runs in game time, so at a scale of 0.6 it takes 0.083 s on the unscaled
  // clock. Two frames either way allow 0.052 to 0.115 s.
  EXPECT_GT(waited, 0.05f / 0.6f - 2 * kFrame);
  EXPECT_LT(waited, 0.05f / 0.6f + 2 * kFrame);
}

TEST_F(ThrowRelease, PressesAndReleasesWhileAThrowIsPendingAreIgnored) {
  vz::input::Script script;
  script.Press(ScreenAt(0, 0)).Wait().MoveTo(ScreenAt(0.1f, 0)).Wait(2).Release().Wait();
  script.Press(ScreenAt(0, 0)).Wait().Release().Wait();  // within the 0.05 s delay
  Play(script);
  UntilThrown();
  Seconds(0.3f);
  EXPECT_EQ(movement->throwCount, 1);
  EXPECT_EQ(activations, 1);
  EXPECT_GT(hammerGo->transform().position().x, centre->position().x + 5.0f) << "the throw went on";
}

TEST_F(ThrowRelease, TheThrowThatUsesUpStaminaEndsInputAndAnnouncesItLater) {
  Throw(0.1f, 0);
  Throw(0.1f, 0);
  // Two of the three throws of this stamina level must leave the press handler joined; the third
  // takes both handlers off long before the panel shows.
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 1u);
  Throw(0.1f, 0);
  EXPECT_EQ(seen.counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(PlayedCount("ThrowHammer"), 3) << "the last throw plays its sound too";
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 0u);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  // The two looks bracket the panel between 1.1 and 1.25 s after the last throw.
  Seconds(1.1f);
  EXPECT_EQ(panels, 0);
  Seconds(0.15f);
  EXPECT_EQ(panels, 1);
}

TEST_F(ThrowRelease, ALevelWonBeforeTheStaminaEndShowsNoPanelAndStopsTheThrows) {
  for (int i = 0; i < 3; ++i) Throw(0.1f, 0);
  ZervEvents::GameSuccess.Raise();
  Seconds(1.5f);
  EXPECT_EQ(panels, 0);
  EXPECT_TRUE(movement->success);
}

TEST_F(ThrowRelease, TheStaminaEndRestoresTheGoldenHammerLevels) {
  s.staminaIndex = 1;
  s.expPowerIndex = 3;
  movement->_isCachedUpgradeIndexes = true;
  // The cached levels 0, 1 and 2 all differ, so one restored into the wrong index would show.
  movement->_cachedStaminaIndex = 0;
  movement->_cachedPowerIndex = 1;
  movement->_cachedRadiusAndScaleIndex = 2;
  for (int i = 0; i < 5; ++i) Throw(0.1f, 0);  // staminas[1] = 5
  Seconds(1.3f);
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(s.staminaIndex, 0);
  EXPECT_EQ(s.expPowerIndex, 1);
  EXPECT_EQ(s.expRadAndScaleIndex, 2);
}

TEST_F(ThrowRelease, AReleaseAfterAnOffersButtonEndsTheAimButThrowsNothing) {
  for (bool* flag :
       {&Globals::endlessStaminaAdClicked, &Globals::goldenHammerAdClicked, &Globals::outOfStaminaAdClicked}) {
    *flag = true;
    Gesture(0.1f, 0);
    // A fixed time instead of UntilThrown, which would wait for a throw that must not come. It is
    // well past the shoot delay, even in slowed time.
    Seconds(0.3f);
    *flag = false;
    EXPECT_EQ(movement->throwCount, 0);
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_EQ(rig->weight, 0.0f);
    EXPECT_TRUE(pelvisBody->useGravity());
    EXPECT_TRUE(movement->isCatch) << "still in the hand";
  }
}

TEST_F(ThrowRelease, AZeroDragPutsTheHammerOnTheCentreWithoutImpulseButStillCounts) {
  // A drag of no length gives neither direction nor recoil, yet the throw runs its course: count,
  // activation and sound.
  Throw(0, 0);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(activations, 1);
  EXPECT_NEAR(glm::length(seen.hammerImpulse), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(seen.heroVelocity), 0.0f, 1e-4f);
  EXPECT_NEAR(seen.hammerPosition.x, seen.centre.x, 1e-4f);
  EXPECT_EQ(PlayedCount("ThrowHammer"), 1);
}

TEST_F(ThrowRelease, DuringEndlessStaminaThrowsAreNeitherCountedNorAnnounced) {
  movement->_isOnEndlessStaminaTime = true;
  // One throw more than the level's three, so if these were counted the press handler would be
  // gone by the last check.
  for (int i = 0; i < 4; ++i) Throw(0.1f, 0);
  EXPECT_EQ(movement->throwCount, 0);
  EXPECT_TRUE(seen.counts.empty());
  EXPECT_EQ(PlayedCount("ThrowHammer"), 0);
  EXPECT_EQ(activations, 4);
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 1u);
}

}  // namespace
}  // namespace hammer_test
