// The cost of raising a class-level event, and of a frame of the world with many idle
// components.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/event.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

struct Listener : vz::Component {
  int calls = 0;
  void OnRaise() { ++calls; }
  void OnValue(int v) { calls += v; }
};

struct Still : vz::Component {};

void BM_RaiseWithHandlers(benchmark::State& state) {
  vz::World::Reset();
  vz::Event<> event;
  std::vector<Listener*> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    listeners.push_back(&vz::CreateGameObject("l").AddComponent<Listener>());
    event.Add(listeners.back(), &Listener::OnRaise);
  }
  for (auto _ : state) event.Raise();
  benchmark::DoNotOptimize(listeners.front()->calls);
  vz::World::Reset();
}
BENCHMARK(BM_RaiseWithHandlers)->Arg(1)->Arg(16)->Arg(64);

void BM_RaiseWithArgument(benchmark::State& state) {
  vz::World::Reset();
  vz::Event<int> event;
  std::vector<Listener*> listeners;
  for (int i = 0; i < 16; ++i) {
    listeners.push_back(&vz::CreateGameObject("l").AddComponent<Listener>());
    event.Add(listeners.back(), &Listener::OnValue);
  }
  for (auto _ : state) event.Raise(1);
  benchmark::DoNotOptimize(listeners.front()->calls);
  vz::World::Reset();
}
BENCHMARK(BM_RaiseWithArgument);

// A frame with N objects whose components have no per-frame step: they must cost
// nothing but their existence.
void BM_FrameWithIdleObjects(benchmark::State& state) {
  vz::World::Reset();
  for (int i = 0; i < state.range(0); ++i) vz::CreateGameObject("brick").AddComponent<Still>();
  for (auto _ : state) vz::FrameLoop::Tick(1.0f / 60);
  vz::World::Reset();
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000)->Arg(10000);

}  // namespace
