// The play-camera volumes: closed before the start tap and after a win or a time-out,
// open through a loss; each makes its own camera live as something enters it.
#include <string>

#include "camera_world.h"
#include "gameplay/camera/CameraTrigger0.h"
#include "gameplay/camera/CameraTrigger1.h"
#include "gameplay/camera/CameraTrigger2.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

using namespace vz;

namespace camera_test {
namespace {

// Adds three trigger boxes and a small kinematic hero to the base rig. Each box is 6 wide and
// centred at x -10, 0 or 10, so they cover -13 to -7, -3 to 3 and 7 to 13 with gaps between them,
// and the hero is never in two at once.
class CameraVolumes : public CameraWorld {
 protected:
  void BuildScene() override {
    CameraWorld::BuildScene();
    trigger0 = &Volume<CameraTrigger0>("CameraTrigger0", -10);
    trigger1 = &Volume<CameraTrigger1>("CameraTrigger1", 10);
    trigger2 = &Volume<CameraTrigger2>("CameraTrigger2", 0);
    GameObject& go = CreateGameObject("hero");
    go.transform().set_position(Vector3(0, 20, 0));  // outside every volume
    go.AddComponent<BoxCollider>().set_size(Vector3(0.5f, 0.5f, 0.5f));
    hero = &go.AddComponent<Rigidbody>();
    hero->set_isKinematic(true);
  }
  void TearDown() override {
    CameraWorld::TearDown();
    // Shut down after the base has removed the scene, and also between the cases of the test that
    // calls TearDown itself.
    physics::Shutdown();
  }

  template <class T>
  T& Volume(const char* name, float x) {
    GameObject& go = CreateGameObject(name);
    go.transform().set_position(Vector3(x, 0, 0));
    auto& box = go.AddComponent<BoxCollider>();
    box.set_size(Vector3(6, 6, 6));
    box.set_isTrigger(true);
    return go.AddComponent<T>();
  }

  // The hero enters the volume at x and stays there for a physics step.
  void Enter(float x) {
    // The hero first goes up to a height of 20, out of every box, and spends two frames there.
    // Without that, a second call with the same x would be no new entry, and a move between boxes
    // would not start from outside.
    hero->transform().set_position(Vector3(x, 20, 0));
    Frames(2, 0.02f);
    hero->transform().set_position(Vector3(x, 0, 0));
    Frames(2, 0.02f);
  }
  void StartLevel() {
    // The guard covers frame counts up to 10, so 11 frames are the fewest that clear it.
    Frames(11, 0.02f);  // past the ten-frame guard
    ZervEvents::GameStart.Raise();
  }

  CameraTrigger0* trigger0 = nullptr;
  CameraTrigger1* trigger1 = nullptr;
  CameraTrigger2* trigger2 = nullptr;
  Rigidbody* hero = nullptr;
};

TEST_F(CameraVolumes, EachVolumeMakesItsCameraLiveWhileTheLevelRuns) {
  StartLevel();
  EXPECT_TRUE(trigger0->open && trigger1->open && trigger2->open);
  Enter(10);
  EXPECT_EQ(Live(), gameCamR);
  Enter(0);
  EXPECT_EQ(Live(), gameCamMid);
  Enter(-10);
  EXPECT_EQ(Live(), gameCamL);
}

TEST_F(CameraVolumes, NoVolumeSwitchesBeforeTheStartTap) {
  Frames(11, 0.02f);
  Enter(10);
  Enter(0);
  EXPECT_EQ(Live(), firstCam);
}

TEST_F(CameraVolumes, AWinOrATimeOutClosesTheVolumesAndALossDoesNot) {
  const struct {
    const char* name;
    ZervEvents::Event* event;
    bool closes;
  } cases[] = {{"GameSuccess", &ZervEvents::GameSuccess, true},
               {"GameTimeOut", &ZervEvents::GameTimeOut, true},
               {"GameFail", &ZervEvents::GameFail, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world. The calls stay paired, since the framework's own SetUp came
    // before the loop and its TearDown follows it.
    TearDown();
    SetUp();
    StartLevel();
    c.event->Raise();
    // This must follow the raise, because the handlers it runs are what schedule the delayed
    // camera changes.
    manager->CancelInvoke();       // keep the time-out's camera out of the picture
    manager->StopAllCoroutines();  // and the win's
    Enter(10);
    // sacmaCam has been live since GameStart, so it is what remains when a closed volume ignores
    // the hero.
    EXPECT_EQ(Live(), c.closes ? sacmaCam : gameCamR);
    EXPECT_EQ(trigger1->open, !c.closes);
  }
}

TEST_F(CameraVolumes, TheLeftVolumeKeepsTheTenFrameGuardOfItsCamera) {
  Frames(1, 0.02f);
  ZervEvents::GameStart.Raise();
  // The hero is placed directly and not through Enter, whose four frames would use up more of the
  // guard.
  hero->transform().set_position(Vector3(-10, 0, 0));
  Frames(2, 0.02f);
  ASSERT_TRUE(trigger0->open);
  ASSERT_LE(Time::frameCount(), 10);
  EXPECT_EQ(Live(), sacmaCam);
  // The three frames so far and these eight make 11, which is past the guard. Enter then leaves
  // the box and comes back, since merely staying inside gives no new entry.
  Frames(8, 0.02f);
  Enter(-10);
  EXPECT_EQ(Live(), gameCamL);
}

TEST_F(CameraVolumes, ReenteringTheLiveCamerasVolumeWritesNoPriority) {
  StartLevel();
  Enter(10);
  // The stamp is compared because priority alone would look the same if the live camera were made
  // live a second time.
  const auto stamp = gameCamR->activation();
  Enter(10);
  EXPECT_EQ(gameCamR->activation(), stamp);
  EXPECT_EQ(Live(), gameCamR);
}

}  // namespace
}  // namespace camera_test
