/*
 * Gives hero tests a fixture that starts each case from a fixed random state, an emptied
 * preferences database in a temporary folder and a captured log. TearDown kills the tweens before
 * the base fixture goes, shuts physics down after it and deletes the folder last. A derived
 * fixture calls both methods of this one and builds its objects, the floor included, inside a
 * BuildScope.
 */
#pragma once
// A headless world for the hero: a fresh engine, the hub, a preferences store of its own,
// and a floor tagged "Ground" whose surface is at y = -9.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"

namespace hero_test {

inline constexpr float kFloorY = -9.0f;
inline constexpr float kFrame = 1.0f / 60.0f;

class HeroWorld : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    vz::Random::InitState(11);
    dir_ = std::filesystem::temp_directory_path() /
           ("vz_hero_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    vz::PlayerPrefs::Open(dir_ / "prefs.db");
    vz::PlayerPrefs::DeleteAll();
    vz::SetLogCapture(true);
  }
  void TearDown() override {
    vz::Tweens::KillAll();
    GameFixture::TearDown();
    vz::physics::Shutdown();
    vz::SetLogCapture(false);
    // With an error code, a folder that cannot be deleted does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Call inside a BuildScope.
  vz::GameObject& MakeFloor() {
    vz::GameObject& floor = vz::CreateGameObject("Ground");
    floor.set_tag("Ground");
    // Half the slab's height of 2 lies above its centre: -10 + 1 = -9.
    floor.transform().set_position({0, kFloorY - 1.0f, 0});
    floor.transform().set_localScale(kFloorSize);
    floor.AddComponent<vz::BoxCollider>();
    return floor;
  }
  static constexpr vz::Vector3 kFloorSize{200, 2, 40};

 private:
  std::filesystem::path dir_;
};

}  // namespace hero_test
