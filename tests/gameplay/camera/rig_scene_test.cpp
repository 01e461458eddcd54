// The camera rig as the game scene builds it: the main camera shows what the manager
// chooses, only the hero's bodies switch the play cameras, and the hero and the building
// stay in view wherever the hero flies.
#include <string>

#include "camera_world.h"
#include "gameplay/camera/FOrCamFOllow.h"
#include "gameplay/core/GameLayers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "scenes/parts/cameras.h"
#include "scenes/parts/layout.h"

using namespace vz;

namespace camera_test {
namespace {

// Swaps the hand-made rig of CameraWorld for the one scenes::BuildCameras makes. The base's
// firstCam, gameCamL and the other camera pointers, and its impulse pointer, stay null here, so
// tests reach the cameras through Named.
class CameraRigScene : public CameraWorld {
 protected:
  void SetUp() override {
    // The size has to be set before the base SetUp, which loads the scene at once and so runs
    // BuildScene.
    Screen::SetSize(540, 960);
    CameraWorld::SetUp();
  }
  void TearDown() override {
    CameraWorld::TearDown();
    // Layer collisions and the physics world are global, so they are put back once the scene's
    // objects are gone, and the next test starts with neither.
    Physics::ResetLayerCollisions();
    physics::Shutdown();
  }
  void BuildScene() override {
    // The hub comes first because its creation empties the events; a handler added before it would
    // be lost.
    CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    hero = &Body("Vuvi Pelvis", scenes::layout::kHeroStart + Vector3(0, 1, 0), game_layers::kHero);
    // The hammer has the same collider and body as the hero and differs only in its layer, so the
    // layer alone can explain a different reaction of the volumes. It waits at a height of 30,
    // away from the play area.
    hammer = &Body("Hammer", Vector3(0, 30, 0), 0);
    follower = &CreateGameObject("VarovazuFollower");
    follower->transform().set_position(hero->transform().position());
    scenes::CameraOptions options;
    options.heroPelvis = &hero->transform();
    // The follow target hangs from this separate object and not from the pelvis, so a test that
    // moves the hero must move the follower as well.
    options.followParent = &follower->transform();
    options.heroLayer = game_layers::kHero;
    parts = scenes::BuildCameras(nullptr, options);
    manager = parts.manager.get();
    brain = parts.brain.get();
  }
  GameObject& Body(const char* name, const Vector3& at, int layer) {
    GameObject& go = CreateGameObject(name);
    go.set_layer(layer);
    go.transform().set_position(at);
    go.AddComponent<BoxCollider>().set_size(Vector3(0.6f, 0.8f, 0.4f));
    // Kinematic, so gravity and contacts do not move it and it stays where a test puts it.
    go.AddComponent<Rigidbody>().set_isKinematic(true);
    return go;
  }
  void StartAndThrow() {
    // The play cameras ignore switches during the first ten frames, so the level is started after
    // them. The release then comes three frames of 0.01 s after the start event.
    PastStartUp();
    ZervEvents::GameStart.Raise();
    Seconds(0.03f);
    Release();
  }
  // The name must exist in the scene: the result of Find is used without a null check.
  VirtualCamera* Named(const char* name) { return GameObject::Find(name)->GetComponent<VirtualCamera>(); }
  // Where a world point lands on the main camera's screen (0..1 across, z in front).
  Vector3 OnScreen(const Vector3& world) { return parts.camera->WorldToViewportPoint(world); }
  static bool Inside(const Vector3& v, float margin) {
    // The z test rejects points behind the camera, whose projected x and y could still fall in
    // range. A margin of 0.2 accepts x and y between 0.2 and 0.8.
    return v.z > 0 && v.x > margin && v.x < 1 - margin && v.y > margin && v.y < 1 - margin;
  }

  scenes::CameraParts parts;
  GameObject* hero = nullptr;
  GameObject* hammer = nullptr;
  GameObject* follower = nullptr;
};

TEST_F(CameraRigScene, TheMainCameraShowsTheStartPanelCameraAndThenWhatTheManagerChooses) {
  Frames(1);
  ASSERT_TRUE(parts.camera);
  EXPECT_EQ(Camera::main(), parts.camera.get());
  EXPECT_EQ(brain->liveCamera(), Named("firstCam"));
  EXPECT_EQ(parts.camera->transform().position(), Named("firstCam")->transform().position());
  StartAndThrow();
  ZervEvents::GameSuccess.Raise();
  // Three seconds leave time for the switch to the win camera and for the blend to end, which the
  // IsBlending check below confirms.
  Seconds(3.0f);
  EXPECT_EQ(brain->liveCamera(), Named("successCam"));
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(parts.camera->fieldOfView, Named("successCam")->fieldOfView);
  EXPECT_TRUE(Inside(OnScreen(hero->transform().position()), 0.2f));
}

TEST_F(CameraRigScene, OnlyTheHerosBodiesSwitchThePlayCameras) {
  const float mid = scenes::layout::kPlayMidX;
  StartAndThrow();
  ASSERT_EQ(Live(), Named("gameCamL"));
  hammer->transform().set_position(Vector3(mid + 8, 0, 0));  // the flying hammer crosses the right volume
  Frames(3, 0.02f);
  EXPECT_EQ(Live(), Named("gameCamL"));
  // The same spot the hammer has just been in, now reached by a body on the hero's layer.
  hero->transform().set_position(Vector3(mid + 8, 0, 0));
  Frames(3, 0.02f);
  EXPECT_EQ(Live(), Named("gameCamR"));
  // The right camera must stay live: leaving a volume changes nothing, only entering another one
  // does.
  hero->transform().set_position(Vector3(mid - 3, 0, 0));  // in the gap between two volumes: no change
  Frames(3, 0.02f);
  EXPECT_EQ(Live(), Named("gameCamR"));
  hero->transform().set_position(Vector3(mid, 0, 0));
  Frames(3, 0.02f);
  EXPECT_EQ(Live(), Named("gameCamMid"));
}

TEST_F(CameraRigScene, TheHeroAndTheBuildingStayInViewAcrossThePlayArea) {
  namespace layout = scenes::layout;
  StartAndThrow();
  const Vector3 building(layout::kPlayMidX, layout::kBuilder.y + 6, 0);
  // Taken once, before the hero moves, so that each later position is compared with the same
  // height.
  const float height = parts.followTarget->transform().position().y;
  // Seven x positions at two heights give 14 cases, from half a unit inside one wall to half a
  // unit inside the other.
  for (float x : {layout::kLeftWallX + 0.5f, layout::kPlayLeft, layout::kPlayMidX - 6, layout::kPlayMidX,
                  layout::kPlayMidX + 6, layout::kPlayRight, layout::kRightWallX - 0.5f}) {
    for (float y : {layout::kFloorY + 1, layout::kPlayTop}) {
      SCOPED_TRACE("hero at " + std::to_string(x) + ", " + std::to_string(y));
      hero->transform().set_position(Vector3(x, y, 0));  // put at the hammer by a press
      follower->transform().set_position(Vector3(x, y - 0.5f, -0.3f));
      // Four seconds are 400 frames at normal time scale, enough for the cameras to settle before
      // the view is judged.
      Seconds(4.0f);
      EXPECT_FLOAT_EQ(parts.followTarget->transform().position().x, x);
      EXPECT_FLOAT_EQ(parts.followTarget->transform().position().y, height);
      EXPECT_TRUE(Inside(OnScreen(hero->transform().position()), 0.05f)) << OnScreen(hero->transform().position()).x;
      EXPECT_TRUE(Inside(OnScreen(building), 0.05f)) << OnScreen(building).x;
    }
  }
}

TEST_F(CameraRigScene, AHitShakesTheMainCamera) {
  Frames(2);
  const Vector3 still = parts.camera->transform().position();
  manager->Shake(0.1f, 0.1f, 0);
  Frames(2);
  EXPECT_GT(vec3::Magnitude(parts.camera->transform().position() - still), 0.05f);
  Seconds(1.0f);
  // The shake must leave no lasting offset: one second later the camera is back at its resting
  // position.
  EXPECT_EQ(parts.camera->transform().position(), still);
}

}  // namespace
}  // namespace camera_test
