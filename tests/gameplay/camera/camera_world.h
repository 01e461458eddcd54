#pragma once
// A game scene of the camera rig alone: the hub, the main camera's brain with an impulse
// listener, the seven virtual cameras (the start panel's live) and the manager.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/camera/CameraManager.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/input/InputHandler.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/motion/camera/camera_brain.h"
#include "platform/motion/camera/impulse.h"
#include "platform/motion/camera/impulse_listener.h"
#include "platform/motion/camera/impulse_source.h"
#include "platform/motion/camera/virtual_camera.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"

namespace camera_test {

class CameraWorld : public test_support::GameFixture<> {
 protected:
  static constexpr int kGameScene = 1;

  void SetUp() override {
    GameFixture::SetUp();
    vz::SetLogCapture(true);
    vz::TakeCapturedLog();
    vz::SceneManager::Register(kGameScene, "Game", [this] { BuildScene(); });
    vz::SceneManager::LoadSceneNow(kGameScene);
  }
  void TearDown() override {
    GameFixture::TearDown();
    vz::SetLogCapture(false);
  }

  virtual void BuildScene() {
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    vz::GameObject& main = vz::CreateGameObject("Main Camera");
    brain = &main.AddComponent<vz::CameraBrain>();
    brain->defaultBlendDuration = 0.0f;  // cuts: the filmed pose is the live camera's
    main.AddComponent<vz::ImpulseListener>();
    manager = &vz::CreateGameObject("CameraManager").AddComponent<CameraManager>();
    firstCam = Cam(manager->firstCam, "firstCam", CameraManager::kLivePriority);
    sacmaCam = Cam(manager->sacmaCam, "sacmaCam");
    gameCamL = Cam(manager->gameCamL, "gameCamL");
    gameCamMid = Cam(manager->gameCamMid, "gameCamMid");
    gameCamR = Cam(manager->gameCamR, "gameCamR");
    successCam = Cam(manager->successCam, "successCam");
    failCam = Cam(manager->failCam, "failCam");
    impulse = &manager->gameObject().AddComponent<vz::ImpulseSource>();
    manager->impulseSource = impulse;
  }

  vz::VirtualCamera* Cam(vz::Ref<vz::VirtualCamera>& field, const char* name, int priority = 0) {
    vz::GameObject& go = vz::CreateGameObject(name);
    go.transform().set_position(vz::Vector3(static_cast<float>(++camCount), 0, -10));
    auto& cam = go.AddComponent<vz::VirtualCamera>();
    cam.set_priority(priority);
    field = &cam;
    return &cam;
  }

  // Scaled seconds in frames of 0.01 s, so that a delay's edge is clear of the last frame.
  void Seconds(float seconds) {
    const float dt = 0.01f / vz::Time::timeScale();
    Frames(static_cast<int>(std::lround(seconds / 0.01f)), dt);
  }
  // Past the ten-frame guard of the application's start.
  void PastStartUp() {
    if (vz::Time::frameCount() <= 10) Frames(11 - vz::Time::frameCount());
  }
  void Release() { InputHandler::PointerRemoved.Raise(vz::Vector3(100, 100, 0)); }

  // The camera the brain goes to (the highest priority), which must be the manager's.
  vz::VirtualCamera* Live() {
    vz::VirtualCamera* best = vz::VirtualCamera::HighestPriority();
    EXPECT_EQ(best, manager->activeCam.get());
    return best;
  }

  int camCount = 0;
  vz::CameraBrain* brain = nullptr;
  CameraManager* manager = nullptr;
  vz::ImpulseSource* impulse = nullptr;
  vz::VirtualCamera *firstCam = nullptr, *sacmaCam = nullptr, *gameCamL = nullptr, *gameCamMid = nullptr,
                    *gameCamR = nullptr, *successCam = nullptr, *failCam = nullptr;
};

}  // namespace camera_test
