// Particle systems: bursts and rates per cycle, looping, the play state through stop
// and clear, the restart on activation, children, motion and simulation space.
#include "platform/render/particle_system.h"
#include "effects_fixture.h"

namespace vz {
namespace {

// Steps particle systems through fixed frames and checks their counts, play states and motion
// without a window. A test takes a quiet system from MakeSystem, overrides the settings it is
// about, starts it, and then either advances time with Frames or adds particles directly with
// Emit. Because the base rate is zero and lifetimes are long, a count equals what the test itself
// asked for, unless it shortens the lifetime or lowers the cap. Tests that loop over cases reset
// the world first, so systems from an earlier case do not linger.
class ParticleSystemTest : public EffectsTest {
 protected:
  // A system that emits only what the test asks for, with particles that outlive it.
  ParticleSystem& MakeSystem(bool playOnAwake = false) {
    GameObject& go = CreateGameObject("Effect");
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = playOnAwake;
    ps.main.startLifetime = 100.0f;
    ps.main.duration = 1.0f;
    ps.emission.rateOverTime = 0.0f;
    // A fixed seed repeats the random picks from run to run, and gives two systems made here the
    // same picks.
    ps.randomSeed = 7;
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndLoopingRepeatsThem) {
  const struct {
    bool loop;
    int frames;
    int expected;
  } cases[] = {
      {false, 1, 10}, {false, 45, 20}, {false, 150, 20},  // 10 at 0 s and 10 at 0.5 s, once
      {true, 45, 20}, {true, 75, 30},  {true, 135, 50},   // again in every 1 s cycle
  };
  for (const auto& c : cases) {
    World::Reset();
    ParticleSystem& ps = MakeSystem();
    ps.main.loop = c.loop;
    ps.emission.bursts = {{0.0f, 10, 10, 1, 0.01f}, {0.5f, 10, 10, 1, 0.01f}};
    ps.Play();
    Frames(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected) << (c.loop ? "looping, " : "once, ") << c.frames << " frames";
  }
}

TEST_F(ParticleSystemTest, BurstCyclesAndRateAddUp) {
  ParticleSystem& ps = MakeSystem();
  ps.main.loop = false;
  // Two seconds keep the whole measured second inside one cycle.
  ps.main.duration = 2.0f;
  ps.emission.bursts = {{0.1f, 4, 4, 3, 0.2f}};  // 4 at 0.1, 0.3 and 0.5 s
  ps.emission.rateOverTime = 10.0f;
  ps.Play();
  Frames(60);
  // Three bursts of 4 make 12, and 10 per second over 60 frames make 10. The tolerance of 1 covers
  // a particle that falls due right at the last frame.
  EXPECT_NEAR(ps.particleCount(), 12 + 10, 1);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayingEndsWithTheLastParticle) {
  ParticleSystem& ps = MakeSystem();
  ps.main.startLifetime = 0.5f;
  ps.emission.rateOverTime = 60.0f;
  ps.Play();
  Frames(10);
  const int alive = ps.particleCount();
  ASSERT_GT(alive, 0);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
  Frames(1);
  EXPECT_LE(ps.particleCount(), alive) << "no new ones";
  // With the frame above, 41 frames or about 0.68 s have passed since Stop, longer than the 0.5 s
  // even the youngest particle can live.
  Frames(40);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, StopThatClearsEndsAtOnceAndClearKeepsPlaying) {
  ParticleSystem& ps = MakeSystem();
  ps.emission.rateOverTime = 60.0f;
  ps.Play();
  Frames(5);
  // Clear takes the particles but leaves emission running, so the next five frames, at about one
  // particle each, fill the system again.
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
  Frames(5);
  EXPECT_GT(ps.particleCount(), 0);
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDuration) {
  ParticleSystem& ps = MakeSystem();
  ps.main.loop = false;
  ps.main.duration = 0.5f;
  ps.main.startLifetime = 0.25f;
  ps.emission.rateOverTime = 20.0f;
  ps.Play();
  Frames(30);
  EXPECT_FALSE(ps.isEmitting());
  // The last particles are born close to 0.5 s and live 0.25 s, or 15 frames, so 20 more frames
  // outlast them.
  Frames(20);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ActivatingTheObjectAgainPlaysTheEffectAnew) {
  ParticleSystem& ps = MakeSystem(/*playOnAwake=*/true);
  ps.main.loop = false;
  ps.emission.bursts = {{0.0f, 5, 5, 1, 0.01f}};
  Frames(1);
  ASSERT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 5);
  // Deactivation must drop the particles at once, as no frame runs before the count is read.
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  // The system does not loop, so the burst at 0 s can fire again only if activation rewinds its
  // clock.
  ps.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 5) << "the burst fired again";
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
  ParticleSystem& parent = MakeSystem();
  GameObject& childGo = CreateGameObject("Child", &parent.transform());
  ParticleSystem& child = childGo.AddComponent<ParticleSystem>();
  child.main.playOnAwake = false;
  child.emission.rateOverTime = 0.0f;
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child.isPlaying());
  // Both systems are stopped at this point, so the child would show as playing if the flag were
  // ignored.
  parent.Play(/*withChildren=*/false);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  ParticleSystem& ps = MakeSystem();
  ps.main.maxParticles = 8;
  ps.Play();
  ps.Emit(20);
  EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem& ps = MakeSystem();
  ps.main.startSpeed = 0.0f;
  ps.main.gravityModifier = 1.0f;
  ps.shape.shapeType = ParticleShape::Point;
  ps.Play();
  ps.Emit(1);
  Frames(60);  // one second
  const Vector3 p = ps.WorldPosition(ps.particles()[0]);
  // Falling for 1 s gives -0.5 * 9.81 = -4.905. Stepping at 1/60 s can miss that by about 0.08,
  // hence the wide tolerance, while the velocity is a plain sum of equal steps and gets a tight
  // one.
  EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.2f);
  EXPECT_NEAR(ps.WorldVelocity(ps.particles()[0]).y, -9.81f, 0.01f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
    World::Reset();
    ParticleSystem& ps = MakeSystem();
    ps.main.simulationSpace = space;
    ps.main.startSpeed = 0.0f;
    ps.shape.shapeType = ParticleShape::Point;
    ps.transform().set_position({1, 2, 3});
    ps.Play();
    ps.Emit(1);
    // The object moves after the birth and no frame follows, so a local particle must be placed
    // through the current transform when it is read.
    ps.transform().set_position({10, 0, 0});
    const Vector3 p = ps.WorldPosition(ps.particles()[0]);
    const Vector3 expected = space == ParticleSpace::World ? Vector3(1, 2, 3) : Vector3(10, 0, 0);
    EXPECT_NEAR(glm::distance(p, expected), 0.0f, 1e-5f);
  }
}

TEST_F(ParticleSystemTest, ScaledTimeFreezesTheEffectUnlessUnscaled) {
  for (bool unscaled : {false, true}) {
    World::Reset();
    Time::Reset();
    ParticleSystem& ps = MakeSystem();
    ps.main.useUnscaledTime = unscaled;
    ps.emission.rateOverTime = 60.0f;
    ps.Play();
    Time::set_timeScale(0.0f);
    // Thirty frames are half a second of unscaled time, enough for about 30 particles at this
    // rate, while scaled time stands still and yields none.
    Frames(30);
    EXPECT_EQ(ps.particleCount() > 0, unscaled);
    Time::set_timeScale(1.0f);
  }
}

TEST_F(ParticleSystemTest, LifetimeFadesAndShrinks) {
  ParticleSystem& ps = MakeSystem();
  ps.main.startLifetime = 1.0f;
  ps.main.startSize = 2.0f;
  ps.colorOverLifetime.enabled = true;
  ps.sizeOverLifetime.enabled = true;
  ps.Play();
  ps.Emit(1);
  Frames(30);
  const Particle& p = ps.particles()[0];
  // Thirty frames are half of the 1 s lifetime, so alpha falls from 1 to 0.5 and size from 2 to 1.
  // One frame is about 0.017 of the life, which the tolerances allow for.
  EXPECT_NEAR(ps.ColorOf(p).a, 0.5f, 0.02f);
  EXPECT_NEAR(ps.SizeOf(p), 1.0f, 0.04f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  ParticleSystem& a = MakeSystem();
  ParticleSystem& b = MakeSystem();
  for (ParticleSystem* ps : {&a, &b}) {
    ps->shape.shapeType = ParticleShape::Sphere;
    // A sphere shape and a speed range make both position and velocity depend on random picks.
    // System a emits all its particles before b starts, so one random stream shared by both would
    // show up as a difference.
    ps->main.startSpeed = MinMax(1.0f, 4.0f);
    ps->Play();
    ps->Emit(5);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
  }
}

}  // namespace
}  // namespace vz
