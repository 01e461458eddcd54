#pragma once
// A headless world with what a level build needs: a preferences store of its own, the
// hub, a brick pool of a pooled cube template, the off-screen pointer, and a builder
// with in-memory settings groups. Assets come from a LevelAssets root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/prefab.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "tests/gameplay/level/level_assets.h"
#include "tests/support/game_state.h"

namespace level_test {

inline constexpr const char* kBrickTemplate = "Test Brick";

// A unit cube with a renderer and a kinematic body, as the game's brick is.
inline void RegisterBrickTemplate(vz::Vector3 scale = {1, 1, 1}) {
  vz::Prefabs::Register({kBrickTemplate, [scale](vz::Transform* parent) -> vz::GameObject& {
                           vz::GameObject& go = vz::CreateGameObject("Brick", parent);
                           go.transform().set_localScale(scale);
                           go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), nullptr);
                           go.AddComponent<vz::Rigidbody>().set_isKinematic(true);
                           return go;
                         }});
}

class LevelWorld : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    test_support::OpenRun(7, data_.path());
    RegisterBrickTemplate();
    settings.name = "LevelSettings";
    settings.assetOrders.reset();  // a new run keeps the asset's orders anew
    hammer.name = "VarovazuSettings";
    costs.name = "Level1Costs";
  }
  void TearDown() override {
    GameFixture::TearDown();
    vz::SetLogCapture(false);
  }

  // The objects of a game scene's level build; call inside a BuildScope.
  BoxContainer& MakePool(int size) {
    BoxContainer& pool = vz::CreateGameObject("BoxContainer").AddComponent<BoxContainer>();
    pool.boxPrefab = vz::Prefabs::Get(kBrickTemplate);
    pool.boxes.resize(static_cast<std::size_t>(size));
    return pool;
  }
  Builder& MakeBuilder(vz::Vector3 position = {0, 0, 0}) {
    vz::GameObject& go = vz::CreateGameObject("Builder");
    go.transform().set_position(position);
    Builder& builder = go.AddComponent<Builder>();
    builder._settings = &settings;
    builder.hammerSettings = &hammer;
    builder.level1Costs = &costs;
    return builder;
  }
  UIdirection& MakePointer() { return vz::CreateGameObject("UIdirection").AddComponent<UIdirection>(); }

  // Hub, pool, pointer and builder, built as a scene is; the build runs in the first
  // frame's start steps and places its bricks 0.1 s later.
  Builder& MakeLevelScene(int poolSize, vz::Vector3 builderPosition = {0, 0, 0}) {
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    MakePool(poolSize);
    MakePointer();
    return MakeBuilder(builderPosition);
  }

  std::vector<const BoxContainer::Brick*> ActiveBricks() const {
    std::vector<const BoxContainer::Brick*> out;
    if (BoxContainer* pool = BoxContainer::Instance()) {
      for (const BoxContainer::Brick& b : pool->bricks()) {
        if (b.gameObject->activeSelf()) out.push_back(&b);
      }
    }
    return out;
  }

  LevelAssets assets;
  LevelSettings settings;
  VarovazuSettings hammer;
  Level1Costs costs;

 private:
  TempDir data_;
};

}  // namespace level_test
