// The hammer's contacts: which hit ends a throw, what a hit sets off, the push-back,
// the hit sounds and the dust on the ground.
#include <algorithm>

#include "gameplay/core/GameLayers.h"
#include "tests/gameplay/destruction/destruction_world.h"

namespace destruction_test {
namespace {

using vz::Vector3;

bool Contains(const std::vector<std::string>& played, const std::string& clip) {
  // Matches part of a name because clips are loaded by path, such as "Sounds/HitWall". An empty
  // log gives false.
  return std::any_of(played.begin(), played.end(),
                     [&](const std::string& p) { return p.find(clip) != std::string::npos; });
}

class HammerContact : public DestructionWorld {
 protected:
  void SetUp() override {
    DestructionWorld::SetUp();
    BuildScene();
    Frames(1);
  }
  // Arms the hammer for one hit without moving it. The tests then deliver the contacts themselves,
  // so timing and order are exact.
  void Throw() { ZervEvents::HammerCollisionActivate.Raise(); }
};

TEST_F(HammerContact, ABrickHitAtOnceAfterTheThrowSetsOffTheExplosionAtTheBrick) {
  vz::GameObject& brick = Brick({2, 3, 0});
  Throw();
  // No frame has passed since the throw. A brick needs no waiting time, unlike a wall.
  hammer->Obs_CollisionEnter(ContactWith(brick));

  EXPECT_FALSE(hammer->_active);
  ASSERT_TRUE(spheres[1]->gameObject().activeSelf()) << "the first explosion of a scene takes sphere 1";
  EXPECT_EQ(ActiveSpheres(), 1);
  EXPECT_EQ(spheres[1]->transform().position(), Vector3(2, 3, 0)) << "the brick's centre, not the contact point";
  EXPECT_TRUE(Contains(Played(), "HitTinyHammer"));
  EXPECT_EQ(impulse->generatedCount(), 1);
  // The shake of power level 0, the first entry of camShakeValues, applied to x and y but not to
  // z.
  EXPECT_EQ(impulse->defaultVelocity, Vector3(0.05f, 0.05f, 0.0f));
  ASSERT_TRUE(vz::Haptics::LastRequest().has_value());
  EXPECT_EQ(vz::Haptics::LastRequest()->milliseconds, 35);
  EXPECT_EQ(vz::Haptics::LastRequest()->amplitude, 80);
}

TEST_F(HammerContact, AWallEndsTheThrowOnlyFromAFifteenthOfASecondAfterIt) {
  vz::GameObject& wall = Surface({0, 30, 0}, game_layers::kWall);
  Throw();
  hammer->Obs_CollisionEnter(ContactWith(wall));
  Seconds(0.1f);
  // Only about 0.1 s after the throw, so this contact is ignored. It must also leave the throw
  // armed, or the later contact could not explode.
  hammer->Obs_CollisionEnter(ContactWith(wall));
  EXPECT_TRUE(hammer->_active) << "a wall within 0.15 s of the throw ends nothing";
  EXPECT_EQ(ActiveSpheres(), 0);
  EXPECT_TRUE(Played().empty());

  // Brings the total to at least 0.16 s, just past the 0.15 s guard.
  Seconds(0.06f);
  hammer->Obs_CollisionEnter(ContactWith(wall));
  EXPECT_FALSE(hammer->_active);
  EXPECT_EQ(ActiveSpheres(), 1);
  // A wall hit explodes at the hammer's own explosion point. The centre of the wall, here (0, 30,
  // 0), can be far from where it was struck.
  EXPECT_EQ(spheres[1]->transform().position(), hammer->collisionTr->position());
  EXPECT_TRUE(Contains(Played(), "HitWall"));
}

TEST_F(HammerContact, ABrickStillEndsTheThrowWhileTheWallGuardHolds) {
  vz::GameObject& wall = Surface({0, 30, 0}, game_layers::kWall);
  vz::GameObject& brick = Brick({1, 1, 0});
  Throw();
  // The ignored wall must not use up the throw, otherwise the brick in the same frame would set
  // nothing off.
  hammer->Obs_CollisionEnter(ContactWith(wall));
  hammer->Obs_CollisionEnter(ContactWith(brick));
  EXPECT_FALSE(hammer->_active);
  EXPECT_EQ(ActiveSpheres(), 1);
}

TEST_F(HammerContact, OnlyTheFirstBrickExplodesTheNextOnlyNudgesTheHammer) {
  vz::GameObject& first = Brick({0, 0, 0});
  vz::GameObject& second = Brick({0, -10, -0.5f});  // straight below the hammer
  Throw();
  hammer->Obs_CollisionEnter(ContactWith(first));
  // Removes the push of the first hit, and the next line its sound, so what is measured below
  // belongs to the second contact alone.
  hammerBody->set_velocity(Vector3(0, 0, 0));
  vz::audio::ClearPlayLog();
  hammer->Obs_CollisionEnter(ContactWith(second));

  EXPECT_EQ(ActiveSpheres(), 1) << "no second explosion";
  EXPECT_TRUE(Played().empty());
  // The hammer is at y = -20 and the brick at y = -10 with the same x and z, so the push runs
  // along y only and points to negative y.
  EXPECT_NEAR(hammerBody->velocity().y, -0.5f, 1e-4f) << "pushed away from the brick at 0.5";
}

TEST_F(HammerContact, TheHitPushesTheHammerAwayFromWhatItHitWhateverItsMass) {
  // With a force or impulse the result would depend on this mass. The expected speed is exactly
  // hammerReflectBuildingPart, 12.5, because the push is a change of velocity.
  hammerBody->set_mass(7.0f);
  vz::GameObject& brick = Brick({3, -20, -0.5f});  // to the right of the hammer
  Throw();
  hammer->Obs_CollisionEnter(ContactWith(brick));
  EXPECT_NEAR(hammerBody->velocity().x, -12.5f, 1e-4f);
  EXPECT_NEAR(hammerBody->velocity().y, 0.0f, 1e-4f);
}

TEST_F(HammerContact, ContactsBeforeAnyThrowOrWithOtherLayersSetNothingOff) {
  vz::GameObject& wall = Surface({0, 30, 0}, game_layers::kWall);
  vz::GameObject& loose = Brick({5, 5, 0}, game_layers::kKnockedOffBrick);
  // Lets more than the 0.15 s wall guard go by, so the missing throw is the only reason left for
  // the wall contact to do nothing.
  Seconds(0.5f);
  hammer->Obs_CollisionEnter(ContactWith(wall));
  Throw();
  hammer->Obs_CollisionEnter(ContactWith(loose));
  // A brick that is already loose does not end the throw, which stays armed for a standing brick
  // or a wall.
  EXPECT_TRUE(hammer->_active);
  EXPECT_EQ(ActiveSpheres(), 0);
}

struct HitSoundCase {
  int radiusLevel, powerLevel;
  const char* clip;
};

class HitSound : public HammerContact, public ::testing::WithParamInterface<HitSoundCase> {};

TEST_P(HitSound, TheStoredLevelsChooseTheBigOrTheSmallHit) {
  // Only the stored levels are set and no change event is raised, so the choice of sound has to
  // work from the stored values.
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", GetParam().radiusLevel);
  vz::PlayerPrefs::SetInt("expPowerIndex", GetParam().powerLevel);
  Throw();
  hammer->Obs_CollisionEnter(ContactWith(Brick({0, 0, 0})));
  EXPECT_TRUE(Contains(Played(), GetParam().clip));
}

// The cases fit a limit on the sum of both levels: 5 + 5 and 0 + 10 reach 10 and give the big hit,
// while 5 + 4 = 9 stays small. The third shows that one high level is enough.
INSTANTIATE_TEST_SUITE_P(Levels, HitSound,
                         ::testing::Values(HitSoundCase{5, 5, "HitBigHammer"}, HitSoundCase{5, 4, "HitTinyHammer"},
                                           HitSoundCase{0, 10, "HitBigHammer"}, HitSoundCase{0, 0, "HitTinyHammer"}));

TEST_F(HammerContact, TheShakeFollowsTheStoredPowerLevelClampedToItsTable) {
  vz::PlayerPrefs::SetInt("expPowerIndex", 3);
  // Storing a level does not change the shake by itself. This event makes the hammer look it up
  // again, here entry 3 = 0.08.
  ZervEvents::OnHammerPowerChanged.Raise();
  EXPECT_FLOAT_EQ(hammer->shakeValue, 0.08f);

  vz::TakeCapturedLog();
  // Far past the last index, 5, so the last entry is used and a message naming the table is
  // logged.
  vz::PlayerPrefs::SetInt("expPowerIndex", 40);
  ZervEvents::OnHammerPowerChanged.Raise();
  EXPECT_FLOAT_EQ(hammer->shakeValue, 0.1f) << "the last entry";
  EXPECT_NE(vz::TakeCapturedLog().find("camShakeValues"), std::string::npos);

  // A negative level falls back to entry 0. This case calls the setter directly, without the
  // event.
  vz::PlayerPrefs::SetInt("expPowerIndex", -2);
  hammer->SetCamShakeValue();
  EXPECT_FLOAT_EQ(hammer->shakeValue, 0.05f);
}

TEST_F(HammerContact, OnTheGroundAMovingHammerRaisesDustAndLosesSpeedAtRestTheDustStops) {
  vz::GameObject& ground = Surface({0, -30, 0}, 0, "Ground");
  hammerBody->set_velocity(Vector3(10, 0, 0));
  // Each call takes 2 percent of the current speed, not of the starting speed: 10 becomes 9.8,
  // then 9.604.
  hammer->Obs_CollisionStay(ContactWith(ground));
  EXPECT_TRUE(dust[0]->isPlaying());
  EXPECT_TRUE(dust[2]->isPlaying());
  EXPECT_NEAR(hammerBody->velocity().x, 10.0f * (1.0f - 0.02f), 1e-4f) << "a step's share of its speed";
  hammer->Obs_CollisionStay(ContactWith(ground));
  EXPECT_NEAR(hammerBody->velocity().x, 10.0f * 0.98f * 0.98f, 1e-4f);

  // Puts live particles in the system. Without them a count of zero below would not show that
  // stopping also clears.
  dust[0]->Emit(5);
  hammerBody->set_velocity(Vector3(0, 0, 0));
  hammer->Obs_CollisionStay(ContactWith(ground));
  EXPECT_FALSE(dust[0]->isPlaying());
  EXPECT_EQ(dust[0]->particleCount(), 0) << "stopped and cleared";
  EXPECT_FALSE(dust[1]->isPlaying());
}

TEST_F(HammerContact, DustComesOnlyFromTheGroundAndStopsWhenTheHammerLeavesAWall) {
  // Same layer as the ground in the test above, so only the tag can make the difference, both for
  // the dust and for the loss of speed.
  vz::GameObject& floor = Surface({0, -30, 0}, 0);  // untagged
  vz::GameObject& wall = Surface({0, 30, 0}, game_layers::kWall);
  hammerBody->set_velocity(Vector3(4, 0, 0));
  hammer->Obs_CollisionStay(ContactWith(floor));
  EXPECT_FALSE(dust[0]->isPlaying());
  EXPECT_EQ(hammerBody->velocity(), Vector3(4, 0, 0));

  // Started by hand because the untagged floor raised none. The stop can then only come from
  // leaving the wall.
  dust[0]->Play();
  hammer->Obs_CollisionExit(ContactWith(wall));
  EXPECT_FALSE(dust[0]->isPlaying());
}

// Real physics: a hammer rolling on a tagged floor raises dust and slows down until it
// comes to rest, which ends the dust.
TEST_F(HammerContact, AHammerThatRollsToRestOnTheFloorEndsItsDust) {
  // The top of this floor is at -20.5, half a unit under the hammer's centre at -20.
  Surface({0, -21, 0}, 0, "Ground");
  hammerBody->set_useGravity(true);
  hammerBody->set_angularDrag(2.0f);
  hammerBody->set_velocity(Vector3(3, 0, 0));
  Seconds(0.5f);
  EXPECT_TRUE(dust[0]->isPlaying());
  EXPECT_LT(hammerBody->velocity().x, 3.0f);
  Seconds(4.0f);
  EXPECT_FALSE(dust[0]->isPlaying());
  // Losing 2 percent per step only brings the speed near zero, so this exact comparison holds only
  // if the hammer comes to a full stop.
  EXPECT_EQ(hammerBody->velocity().x, 0.0f);
}

// The reflections nothing in the game calls: the hammer (never the body passed in) gets
// `multiplier` along its velocity laid flat on the plane of `reflectVector`.
struct ReflectCase {
  Vector3 normal;
  Vector3 expected;  // the hammer's velocity after a reflection of 2 from (3, 4, 0)
};

class Reflect : public HammerContact, public ::testing::WithParamInterface<ReflectCase> {};

TEST_P(Reflect, PushesTheHammerAlongItsVelocityOnThePlane) {
  vz::Rigidbody& other = *Brick({8, 8, 0}, game_layers::kKnockedOffBrick).GetComponent<vz::Rigidbody>();
  // A kinematic body would not react to a push, so it is made free to move. Its zero velocity
  // below then shows that it was left alone.
  other.set_isKinematic(false);
  for (bool second : {false, true}) {
    // Set again for each pass because the first function has already changed it. Both functions
    // are held to the same expected result.
    hammerBody->set_velocity(Vector3(3, 4, 0));
    if (second) {
      hammer->ReflectHammer2(other, GetParam().normal, 2.0f);
    } else {
      hammer->ReflectHammer(other, GetParam().normal, 2.0f);
    }
    EXPECT_NEAR(vz::vec3::Distance(hammerBody->velocity(), GetParam().expected), 0.0f, 1e-4f) << second;
    EXPECT_EQ(other.velocity(), Vector3(0, 0, 0));
  }
}

// The push is added to the velocity (3, 4, 0). With normal (0, 1, 0) the part on the plane is (3,
// 0, 0), so 2 along x gives (5, 4, 0). With a zero normal the direction is (0.6, 0.8, 0), which
// adds (1.2, 1.6, 0). A tiny x normal leaves (0, 4, 0) and gives (3, 6, 0). When the normal is
// parallel to the velocity no direction remains, and nothing is added.
INSTANTIATE_TEST_SUITE_P(Normals, Reflect,
                         ::testing::Values(ReflectCase{{0, 1, 0}, {5, 4, 0}},        // along the plane
                                           ReflectCase{{0, 0, 0}, {4.2f, 5.6f, 0}},  // no plane: the velocity whole
                                           ReflectCase{{1e-7f, 0, 0}, {3, 6, 0}},    // a tiny normal is still a plane
                                           ReflectCase{{3, 4, 0}, {3, 4, 0}}));      // straight at it: nothing left

}  // namespace
}  // namespace destruction_test
