#pragma once
// The base of the screenshot suites: the real game scene drawn off screen, its level
// started by a tap on the start panel; without an OpenGL context the tests skip. The
// PNGs are kept under the build's screenshots/.
#include <filesystem>

#include "gameplay/flow/GameManager.h"
#include "platform/core/prefab.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/resources.h"
#include "platform/ui/sprite.h"
#include "platform/window/window.h"
#include "scenes/scenes.h"
#include "tests/gameplay/hammer/throw_rig.h"
#include "tests/support/offscreen_window.h"

namespace hammer_test {

class SceneShots : public HammerWorld {
 protected:
  static void SetUpTestSuite() { gpu_ = test_support::OpenOffscreenWindow(); }
  static void TearDownTestSuite() { vz::Window::Close(); }

  void SetUp() override {
    HammerWorld::SetUp();
    if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
    vz::Screen::SetSize(540, 960);
  }

  // What a suite stores before the scene loads reaches its components' Start.
  void LoadGameScene() {
    scenes::RegisterAll();
    vz::SceneManager::LoadSceneNow(scenes::kGameScene);
    Seconds(0.5f);
    manager = vz::FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
  }
  void StartLevel() {
    manager->StartPanelClicked();
    Seconds(1.2f);  // the start camera's blend
  }

  std::filesystem::path Shot(const char* name) const {
    std::filesystem::create_directories(VZ_SHOT_DIR);
    const std::filesystem::path file = std::filesystem::path(VZ_SHOT_DIR) / name;
    EXPECT_TRUE(vz::Renderer::SaveScreenshot(file)) << file;
    return file;
  }

  GameManager* manager = nullptr;

 private:
  static inline bool gpu_ = false;
};

}  // namespace hammer_test
