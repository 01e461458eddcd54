// Cost of one frame of tweens at scale: plain float tweens, and transform tweens that go
// through the target check and the transform's dirty marking.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/motion/tween/tweens.h"
#include "platform/time/time.h"

namespace {

void BM_FloatTweens(benchmark::State& state) {
  vz::Time::Reset();
  vz::Tweens::Clear();
  // The tweens keep references into this vector, so it must not be resized while they live.
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  for (float& v : values) {
    vz::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(vz::Ease::OutBack)
        .SetLoops(-1, vz::LoopType::Yoyo);
  }
  // The frame is begun once, outside the loop, so the timed part is Update alone, with an
  // unchanged frame time of 1/60 s.
  vz::Time::BeginFrame(1.0f / 60);
  for (auto _ : state) {
    vz::Tweens::Update();
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Endless tweens would outlive the function and write into the destroyed vector, so they are
  // dropped here.
  vz::Tweens::Clear();
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000);

void BM_TransformTweens(benchmark::State& state) {
  vz::World::Reset();
  vz::Time::Reset();
  vz::Tweens::Clear();
  for (int i = 0; i < state.range(0); ++i) {
    vz::GameObject& go = vz::CreateGameObject("brick");
    // Looping without end keeps the number of live tweens constant, however many iterations the
    // library runs.
    vz::DOScale(go.transform(), 2.0f, 1.0f).SetLoops(-1, vz::LoopType::Yoyo);
  }
  vz::Time::BeginFrame(1.0f / 60);
  for (auto _ : state) vz::Tweens::Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The tweens go before the transforms they animate.
  vz::Tweens::Clear();
  vz::World::Reset();
}
BENCHMARK(BM_TransformTweens)->Arg(1000)->Arg(10000);

}  // namespace
