// A standing wall of N kinematic bricks (0.5 m), and an explosion that turns about 300 of
// them dynamic for 2 s: the cost of one fixed step through the platform layer (a frame of
// the frame loop holding one physics step) against raw Bullet on the same scene.
// Counters: platform_ms and raw_ms per step, and their ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/physics/floor_and_pool.h"
#include "gameplay/core/GameLayers.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace {

using Clock = std::chrono::steady_clock;
// One step length for both sides: the raw world steps by it and the platform's frame ticks by it,
// so the two figures cover the same simulated time.
constexpr float kStep = 0.02f;
constexpr float kBrick = 0.5f;
constexpr int kColumns = 100;
constexpr int kEpisodeSteps = 100;  // 2 s at 50 Hz
// Bullet multiplies the frictions of two touching bodies, so two bodies with this value meet with
// about 0.6.
constexpr float kFriction = 0.7745967f;

// Centres of the bricks, row by row from the ground up. Brick 0 is at (-25, 0.25); brick 250 is
// column 50 of row 2, at (0, 1.25). The lowest row rests on the floor's top at y = 0.
vz::Vector3 BrickPosition(int i) {
  return vz::Vector3(kBrick * static_cast<float>(i % kColumns - kColumns / 2),
                     kBrick * (0.5f + static_cast<float>(i / kColumns)), 0);
}

// The divisions are whole-number ones, run left to right: n = 1000 gives row 5, so brick 550 at
// (0, 2.75, 0).
vz::Vector3 WallMiddle(int n) { return BrickPosition(kColumns / 2 + (n / kColumns / 2) * kColumns); }

// The 300 bricks nearest the wall's middle, where the explosion goes off.
std::vector<int> Knocked(int n) {
  std::vector<int> all(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i;
  vz::Vector3 centre = WallMiddle(n);
  // Bricks mirrored about the middle tie on distance; the stable sort keeps them in index order,
  // so the choice at the cut-off is the same on each run.
  std::stable_sort(all.begin(), all.end(), [&](int a, int b) {
    return vz::vec3::Distance(BrickPosition(a), centre) < vz::vec3::Distance(BrickPosition(b), centre);
  });
  all.resize(std::min<std::size_t>(all.size(), 300));
  return all;
}

// The blast's centre lies 0.5 m behind the wall, so no brick has a zero-length direction. The
// middle brick gets (0, 0, 6), and the others the same speed of 6 along their own directions.
vz::Vector3 Push(const vz::Vector3& at, int n) {
  return vz::vec3::Normalize(at - (WallMiddle(n) + vz::Vector3(0, 0, -0.5f))) * 6.0f;
}

// --- raw Bullet ----------------------------------------------------------------------------

struct RawScene {
  // Declaration order matters: the world points at the members above it, and the bodies, declared
  // last, are destroyed before their shapes.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape brickShape{btVector3(kBrick / 2, kBrick / 2, kBrick / 2)};
  btBoxShape floorShape{btVector3(100, 0.5f, 100)};
  std::vector<std::unique_ptr<btRigidBody>> bricks;
  std::unique_ptr<btRigidBody> floor;

  explicit RawScene(int n) {
    // Bullet then refreshes the bounding boxes of active bodies only, so sleeping bricks skip that
    // work.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
    floor = Make(floorShape, btVector3(0, -0.5f, 0));
    world.addRigidBody(floor.get());
    for (int i = 0; i < n; ++i) {
      vz::Vector3 p = BrickPosition(i);
      bricks.push_back(Make(brickShape, btVector3(p.x, p.y, p.z)));
      StandUp(*bricks.back(), p);
    }
  }
  // Bodies leave the world while it still exists; the members are destroyed after this.
  ~RawScene() {
    for (auto& b : bricks) world.removeRigidBody(b.get());
    world.removeRigidBody(floor.get());
  }
  std::unique_ptr<btRigidBody> Make(btCollisionShape& shape, const btVector3& at) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
    info.m_friction = kFriction;
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    return body;
  }
  // A kinematic brick, still and asleep, put back in its place.
  void StandUp(btRigidBody& b, const vz::Vector3& p) {
    // Bullet chooses a body's collision group and mask when it is added, so a change between
    // kinematic and dynamic needs removal and a new add. On the first call the brick is not in the
    // world yet.
    if (b.isInWorld()) world.removeRigidBody(&b);
    b.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms; making
    // them equal keeps the jump back to the wall from counting as motion.
    b.setInterpolationWorldTransform(b.getWorldTransform());
    world.addRigidBody(&b);
    b.forceActivationState(ISLAND_SLEEPING);
  }
  void KnockOff(btRigidBody& b, const vz::Vector3& push) {
    world.removeRigidBody(&b);
    b.setCollisionFlags(0);
    btVector3 inertia;
    brickShape.calculateLocalInertia(1, inertia);
    // Mass comes before the add, since addRigidBody sets gravity using it. For a 0.5 m cube of
    // mass 1 the inertia is about 0.0417 on each axis.
    b.setMassProps(1, inertia);
    b.updateInertiaTensor();
    world.addRigidBody(&b);
    // The brick was forced to sleep in StandUp, and a sleeping body would not move.
    b.activate(true);
    b.setLinearVelocity(btVector3(push.x, push.y, push.z));
  }
  // With zero substeps Bullet advances by the whole kStep in one step, with no leftover time
  // carried over.
  void Step() { world.stepSimulation(kStep, 0); }
};

// --- the platform layer --------------------------------------------------------------------

struct PlatformScene {
  std::vector<vz::Rigidbody*> bricks;

  // The constructor and destructor reset the one shared world, so only one of these scenes can
  // live at a time. bricks[i] stands at BrickPosition(i), as in RawScene.
  explicit PlatformScene(int n) {
    vz::World::Reset();
    vz::Time::Reset();
    vz::BuildScope scope;
    vz::GameObject& pool = physics_bench::FloorAndPool();
    for (int i = 0; i < n; ++i) {
      vz::GameObject& b = vz::CreateGameObject("Brick", &pool.transform());
      b.transform().set_localPosition(BrickPosition(i));
      b.set_layer(game_layers::kStandingBrick);
      b.AddComponent<vz::BoxCollider>().set_size(vz::Vector3(kBrick, kBrick, kBrick));
      auto& rb = b.AddComponent<vz::Rigidbody>();
      rb.set_isKinematic(true);
      bricks.push_back(&rb);
    }
  }
  ~PlatformScene() { vz::World::Reset(); }
  // Writes a world position where the constructor wrote a local one, which relies on the pool
  // object standing unrotated at the origin.
  void StandUp(vz::Rigidbody& rb, const vz::Vector3& p) {
    rb.set_isKinematic(true);
    rb.gameObject().set_layer(game_layers::kStandingBrick);
    rb.transform().SetPositionAndRotation(p, vz::quat::Identity());
  }
  void KnockOff(vz::Rigidbody& rb, const vz::Vector3& push) {
    rb.gameObject().set_layer(game_layers::kKnockedOffBrick);
    rb.set_isKinematic(false);
    rb.AddForce(push, vz::ForceMode::VelocityChange);
  }
  void Step() { vz::FrameLoop::Tick(kStep); }
};

template <class F>
double Millis(F&& f) {
  auto t0 = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Both times are totals in milliseconds over the same steps, so the ratio compares totals and is
// not an average of per-step ratios.
void Report(benchmark::State& state, double platform, double raw, int steps) {
  state.counters["platform_ms"] = platform / steps;
  state.counters["raw_ms"] = raw / steps;
  state.counters["ratio"] = raw > 0 ? platform / raw : 0;
}

void BM_StandingWall(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  RawScene raw(n);
  PlatformScene platform(n);
  for (int i = 0; i < 5; ++i) {  // settle: placement steps, then everything sleeps
    raw.Step();
    platform.Step();
  }
  double rawMs = 0, platformMs = 0;
  int steps = 0;
  for (auto _ : state) {
    // The two sides take turns within each iteration, so a drift in machine speed touches both.
    // Only the platform's time becomes the benchmark's own time.
    rawMs += Millis([&] { raw.Step(); });
    double p = Millis([&] { platform.Step(); });
    platformMs += p;
    state.SetIterationTime(p / 1000.0);
    ++steps;
  }
  Report(state, platformMs, rawMs, steps);
}

void BM_Explosion(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  RawScene raw(n);
  PlatformScene platform(n);
  std::vector<int> knocked = Knocked(n);
  for (int i = 0; i < 5; ++i) {
    raw.Step();
    platform.Step();
  }
  double rawMs = 0, platformMs = 0;
  int steps = 0;
  for (auto _ : state) {
    // Both scenes get the same bricks and pushes. The knocking off itself is outside the timed
    // calls.
    for (int i : knocked) {
      vz::Vector3 push = Push(BrickPosition(i), n);
      raw.KnockOff(*raw.bricks[static_cast<std::size_t>(i)], push);
      platform.KnockOff(*platform.bricks[static_cast<std::size_t>(i)], push);
    }
    double r = 0, p = 0;
    for (int s = 0; s < kEpisodeSteps; ++s) {
      r += Millis([&] { raw.Step(); });
      p += Millis([&] { platform.Step(); });
    }
    rawMs += r;
    platformMs += p;
    steps += kEpisodeSteps;
    // The iteration time covers a whole episode of 100 steps, in seconds, while the counters are
    // per step: a 250 ms episode shows as 2.5 ms.
    state.SetIterationTime(p / 1000.0);
    for (int i : knocked) {  // back to the wall for the next episode
      raw.StandUp(*raw.bricks[static_cast<std::size_t>(i)], BrickPosition(i));
      platform.StandUp(*platform.bricks[static_cast<std::size_t>(i)], BrickPosition(i));
    }
    // An untimed step takes in the bricks' return, so its cost stays out of the next episode's
    // first timed step.
    raw.Step();
    platform.Step();
  }
  state.counters["knocked"] = static_cast<double>(knocked.size());
  Report(state, platformMs, rawMs, steps);
}

BENCHMARK(BM_StandingWall)->Arg(1000)->Arg(4000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
// Five episodes make 500 timed steps for each wall size.
BENCHMARK(BM_Explosion)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
