// A level build: the picture sampled into a grid, then the wall placed from the pool, for
// pictures of 1,000, 4,000 and 10,000 bricks. Bricks are the game's kind: a cube with a
// renderer, a box collider and a kinematic body. Goal: 10,000 bricks placed in under 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/Builder.h"
#include "gameplay/level/GetPixelTextures.h"
#include "gameplay/level/MaterialHolderInfo.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/resources.h"
#include "platform/storage/texture.h"
#include "platform/time/time.h"

namespace {

// Grid sides for the three sizes; the picture has two pixels a brick, as the levels do.
struct Size {
  int columns, rows;
};
Size SizeFor(int bricks) {
  switch (bricks) {
    case 1000: return {40, 25};
    case 4000: return {80, 50};
    default: return {100, 100};
  }
}

// Stripes of six colours, so the palette match works as on a real level.
vz::Texture2D Picture(Size size) {
  const vz::Color32 colours[] = {{200, 40, 40, 255},  {40, 200, 40, 255},  {40, 40, 200, 255},
                                 {200, 200, 40, 255}, {40, 200, 200, 255}, {120, 60, 20, 255}};
  const int width = size.columns * 2, height = size.rows * 2;
  std::vector<vz::Color32> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y * width + x)] = colours[(x / 8 + y / 6) % 6];
  }
  return vz::Texture2D(width, height, std::move(pixels));
}

// With `physics` the brick carries a box collider and a kinematic body; without, only
// its renderer, which isolates what the builder and the core cost.
void RegisterBrick(bool physics) {
  vz::Prefabs::Register({"Bench Brick", [physics](vz::Transform* parent) -> vz::GameObject& {
                           vz::GameObject& go = vz::CreateGameObject("Brick", parent);
                           go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), nullptr);
                           if (physics) {
                             go.AddComponent<vz::BoxCollider>();
                             go.AddComponent<vz::Rigidbody>().set_isKinematic(true);
                           }
                           return go;
                         }});
}

class Wall {
 public:
  Wall(int bricks, bool physics) : size_(SizeFor(bricks)), picture_(Picture(size_)) {
    vz::World::Reset();
    vz::Time::Reset();
    vz::Random::InitState(1);
    RegisterBrick(physics);
    {
      vz::BuildScope scope;
      pool_ = &vz::CreateGameObject("BoxContainer").AddComponent<BoxContainer>();
      pool_->boxPrefab = vz::Prefabs::Get("Bench Brick");
      pool_->boxes.resize(static_cast<std::size_t>(bricks + 1));
      pointer_ = &vz::CreateGameObject("UIdirection").AddComponent<UIdirection>();
      builder_ = &vz::CreateGameObject("Builder").AddComponent<Builder>();
      builder_->set_enabled(false);  // driven by hand, no settings loads
    }
    // The game's palette of twelve slots.
    palette_ = vz::Resources::Load<MaterialHolderInfo>("Levels/Palettes/Brick Palette");
    builder_->_m = palette_;
    builder_->_boxContainer = vz::Ref<BoxContainer>(pool_);
    builder_->brickSize = 0.4f;
    builder_->brickDistance = pool_->boxPrefabScale() * builder_->brickSize;
    builder_->_readPixelStep = 6;
    // Every brick woken once, as a played level leaves them.
    Sample();
    Place();
    Reset();
  }
  ~Wall() { vz::World::Reset(); }

  // One wall at a time: the benchmark library calls each function several times, and
  // filling a pool of 10,000 bricks should happen once per size.
  // The last one is left to the end of the process: the world must not be torn down
  // among the other static objects.
  static Wall& For(int bricks, bool physics) {
    static Wall* wall = nullptr;
    static int madeBricks = -1;
    static bool madePhysics = false;
    if (!wall || madeBricks != bricks || madePhysics != physics) {
      delete wall;
      wall = new Wall(bricks, physics);
      madeBricks = bricks;
      madePhysics = physics;
    }
    return *wall;
  }

  void Sample() {
    GetPixelTextures::ReadTextureMap(picture_, builder_->_readPixelStep, builder_->brickDistance, builder_->pixels);
  }

  void Place() {
    builder_->PrepareWall(size_.columns, size_.rows);
    for (int row = 0; row < size_.rows; ++row) builder_->PlaceRow(row, size_.columns);
    pool_->Zero();
  }

  // What the level flow does between levels.
  void Reset() {
    pool_->UnGenerate();
    if (palette_) palette_->AtStart();
    pointer_->brickTrs.clear();
    Globals::currentLevelBrickCount = 0;
  }

  // The frames of a scene reload, with their physics steps.
  static void Frames() {
    for (int i = 0; i < 3; ++i) vz::FrameLoop::Tick(1.0f / 60);
  }

 private:
  Size size_;
  vz::Texture2D picture_;
  MaterialHolderInfo* palette_ = nullptr;
  BoxContainer* pool_ = nullptr;
  UIdirection* pointer_ = nullptr;
  Builder* builder_ = nullptr;
};

void BM_SamplePicture(benchmark::State& state) {
  Wall& wall = Wall::For(static_cast<int>(state.range(0)), true);
  for (auto _ : state) wall.Sample();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlaceWall(benchmark::State& state, bool physics) {
  Wall& wall = Wall::For(static_cast<int>(state.range(0)), physics);
  wall.Sample();
  for (auto _ : state) {
    wall.Place();
    state.PauseTiming();
    wall.Reset();
    Wall::Frames();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_PlaceWall(benchmark::State& state) { PlaceWall(state, true); }
void BM_PlaceWallWithoutPhysics(benchmark::State& state) { PlaceWall(state, false); }

// The clean-up between levels: every brick back to the pool.
void BM_ReturnWall(benchmark::State& state) {
  Wall& wall = Wall::For(static_cast<int>(state.range(0)), true);
  wall.Sample();
  for (auto _ : state) {
    state.PauseTiming();
    wall.Place();
    Wall::Frames();
    state.ResumeTiming();
    wall.Reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_SamplePicture)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceWall)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceWallWithoutPhysics)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnWall)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
