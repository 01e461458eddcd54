// The cost of drawing a wall of 10,000 cubes in 8 shared colours, off screen (SDL's
// "offscreen" driver, Mesa's llvmpipe). Three figures:
//  - Batch: gathering the renderers into instanced batches (our CPU work alone);
//  - BatchAndUpload: that, plus copying every instance matrix into a GL buffer: all the
//    CPU work of a frame that is ours, short of the draw calls themselves;
//  - Submit: a whole frame handed to GL (batching, instance upload, draw calls), not
//    waiting for the picture. On llvmpipe a draw call shades the vertices on the
//    calling thread, so this is mostly the software driver's time;
//  - Finished: the same and then waiting for llvmpipe to finish the picture (the
//    software rasteriser's time, not a GPU's).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kColours = 8;

bool OpenOnce() {
  static bool open = [] {
    vz::WindowOptions options;
    options.offscreen = true;
    return vz::Window::Open(options);
  }();
  return open;
}

void BuildWall() {
  vz::World::Reset();
  vz::BuildScope scope;
  vz::GameObject& cam = vz::CreateGameObject("Main Camera");
  cam.transform().set_position({0, 50, -160});
  cam.transform().LookAt({0, 50, 0});
  cam.AddComponent<vz::Camera>();
  vz::CreateGameObject("Light").AddComponent<vz::Light>().transform().set_eulerAngles({50, -30, 0});
  std::shared_ptr<vz::Material> palette[kColours];
  for (int i = 0; i < kColours; ++i) {
    palette[i] = std::make_shared<vz::Material>(vz::Color(0.1f * i, 1.0f - 0.1f * i, 0.5f));
  }
  auto cube = vz::Mesh::Primitive(vz::PrimitiveType::Cube);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      vz::GameObject& brick = vz::CreateGameObject("Brick");
      brick.transform().set_position({static_cast<float>(x - kColumns / 2), static_cast<float>(y), 0});
      brick.AddComponent<vz::MeshRenderer>(cube, palette[(x * 7 + y * 3) % kColours]);
    }
  }
}

void Report(benchmark::State& state) {
  state.counters["draws"] = vz::Renderer::stats().meshDrawCalls;
  state.counters["instances"] = vz::Renderer::stats().instances;
}

void BM_Batch10kCubes(benchmark::State& state) {
  BuildWall();
  vz::MeshBatcher batcher;
  const auto& renderers = vz::RenderRegistry::Get().meshRenderers.items();
  for (auto _ : state) {
    batcher.Build(renderers, -1);
    benchmark::DoNotOptimize(batcher.batchCount());
  }
  state.counters["batches"] = batcher.batchCount();
  vz::World::Reset();
}

void BM_BatchAndUpload10kCubes(benchmark::State& state) {
  if (!OpenOnce()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  BuildWall();
  vz::MeshBatcher batcher;
  std::vector<vz::Matrix4x4> staging;
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto& renderers = vz::RenderRegistry::Get().meshRenderers.items();
  for (auto _ : state) {
    batcher.Build(renderers, -1);
    staging.clear();
    for (const vz::MeshBatch* b : batcher.Ordered({0, 0, 0}))
      staging.insert(staging.end(), b->models.begin(), b->models.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(vz::Matrix4x4)), staging.data(),
                 GL_STREAM_DRAW);
  }
  glDeleteBuffers(1, &buffer);
  glFinish();
  vz::World::Reset();
}

void BM_Submit10kCubes(benchmark::State& state) {
  if (!OpenOnce()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  BuildWall();
  vz::Renderer::RenderFrame();
  glFinish();
  for (auto _ : state) {
    vz::Renderer::RenderFrame();
    state.PauseTiming();
    glFinish();  // the picture is llvmpipe's work, kept out of the submission time
    state.ResumeTiming();
  }
  Report(state);
  vz::World::Reset();
}

void BM_Finished10kCubes(benchmark::State& state) {
  if (!OpenOnce()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  BuildWall();
  for (auto _ : state) {
    vz::Renderer::RenderFrame();
    glFinish();
  }
  Report(state);
  vz::World::Reset();
}

BENCHMARK(BM_Batch10kCubes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchAndUpload10kCubes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Submit10kCubes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Finished10kCubes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
