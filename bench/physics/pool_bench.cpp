// A pool of N kinematic bricks (a box collider and a kinematic body each, under one pool
// object) handed out and returned the way a level build does it: activated, then scaled,
// placed and tilted; later deactivated and scaled back. Timed: the activation (or the
// deactivation) of all N; the counter step_ms is the physics step that follows, where the
// platform does the broadphase work the activations left for it, and later_ms the two
// steps after that (Bullet moves boxes that stopped moving to its tree of still ones).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/physics/floor_and_pool.h"
#include "gameplay/core/GameLayers.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr float kBrick = 0.4f;
constexpr int kColumns = 100;

class Pool {
 public:
  explicit Pool(int n) {
    vz::World::Reset();
    vz::Time::Reset();
    vz::BuildScope scope;
    vz::GameObject& pool = physics_bench::FloorAndPool();
    pool.transform().set_position(vz::Vector3(0, -20, 0));
    for (int i = 0; i < n; ++i) {
      vz::GameObject& b = vz::CreateGameObject("Brick", &pool.transform());
      b.AddComponent<vz::BoxCollider>();
      b.AddComponent<vz::Rigidbody>().set_isKinematic(true);
      b.set_layer(game_layers::kStandingBrick);
      b.SetActive(false);
      bricks_.push_back(&b);
    }
  }
  ~Pool() { vz::World::Reset(); }

  // Each round tilts the bricks a little differently, as the builder's random tilt does.
  void Place(int round) {
    for (std::size_t i = 0; i < bricks_.size(); ++i) {
      vz::GameObject& b = *bricks_[i];
      b.SetActive(true);
      vz::Transform& t = b.transform();
      t.set_localScale(vz::Vector3(kBrick, kBrick, kBrick));
      int k = static_cast<int>(i);
      t.set_localPosition(vz::Vector3(kBrick * static_cast<float>(k % kColumns - kColumns / 2),
                                      20 + kBrick * (0.5f + static_cast<float>(k / kColumns)), 0));
      t.set_localRotation(vz::quat::Euler(0, static_cast<float>((k + round) % 7 - 3), 0));
    }
  }

  void Return() {
    for (vz::GameObject* b : bricks_) {
      b->SetActive(false);
      b->transform().set_localScale(vz::Vector3(1, 1, 1));
    }
  }

  static void Step() { vz::FrameLoop::Tick(kStep); }

 private:
  std::vector<vz::GameObject*> bricks_;
};

template <class F>
double Seconds(F&& f) {
  auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The three steps after a change: the first, and the two after it.
struct Steps {
  double first = 0, later = 0;
  void Run() {
    first += Seconds([] { Pool::Step(); });
    later += Seconds([] {
      Pool::Step();
      Pool::Step();
    });
  }
  void Report(benchmark::State& state) const {
    auto n = static_cast<double>(state.iterations());
    state.counters["step_ms"] = first * 1000 / n;
    state.counters["later_ms"] = later * 1000 / n;
  }
};

// Bricks that have stood in a wall before, as every level after the first finds them.
void BM_PlaceBricks(benchmark::State& state) {
  Pool pool(static_cast<int>(state.range(0)));
  int round = 0;
  pool.Place(++round);
  Pool::Step();
  pool.Return();
  Pool::Step();
  Steps steps;
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { pool.Place(++round); }));
    steps.Run();
    pool.Return();
    Pool::Step();
  }
  steps.Report(state);
}

// A fresh pool: every brick is activated for the first time, all at the pool's origin.
void BM_PlaceFreshBricks(benchmark::State& state) {
  Steps steps;
  for (auto _ : state) {
    Pool pool(static_cast<int>(state.range(0)));
    state.SetIterationTime(Seconds([&] { pool.Place(1); }));
    steps.Run();
  }
  steps.Report(state);
}

void BM_ReturnBricks(benchmark::State& state) {
  Pool pool(static_cast<int>(state.range(0)));
  int round = 0;
  Steps steps;
  for (auto _ : state) {
    pool.Place(++round);
    Pool::Step();
    Pool::Step();
    state.SetIterationTime(Seconds([&] { pool.Return(); }));
    steps.Run();
  }
  steps.Report(state);
}

BENCHMARK(BM_PlaceBricks)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceFreshBricks)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnBricks)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
