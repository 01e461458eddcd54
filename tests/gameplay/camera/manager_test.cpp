// The camera sequence of a level: which virtual camera is live after the start tap, the
// first release, a win, a loss and a time-out, with the delays in scaled time.
#include <string>

#include "camera_world.h"

using namespace vz;

namespace camera_test {
namespace {

class CameraSequence : public CameraWorld {};

TEST_F(CameraSequence, TheStartPanelCameraIsLiveUntilTheStartTapGivesTheTapCamera) {
  Frames(1);
  EXPECT_EQ(Live(), firstCam);
  EXPECT_EQ(manager->activeCam, firstCam);
  PastStartUp();
  ZervEvents::GameStart.Raise();
  // The switch happens inside Raise, so it shows before another frame has run.
  EXPECT_EQ(Live(), sacmaCam);
  EXPECT_EQ(sacmaCam->priority(), CameraManager::kLivePriority);
  EXPECT_EQ(firstCam->priority(), CameraManager::kIdlePriority);
  Frames(1);  // the brain on the main camera films what the manager chose
  EXPECT_EQ(brain->liveCamera(), sacmaCam);
  EXPECT_EQ(brain->transform().position(), sacmaCam->transform().position());
}

// The tap puts a one-shot handler on the pointer event after 0.02 s of game time. The first
// release uses it up, and later ones must leave the camera alone.
TEST_F(CameraSequence, OnlyTheFirstReleaseAfterTheTapSwitchesToTheLeftPlayCamera) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  // 0.03 s is just past the subscription delay.
  Seconds(0.03f);
  ASSERT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  Release();
  EXPECT_EQ(Live(), gameCamL);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  // Moves off the left camera by hand, so that a second release, if it were still handled, would
  // show as a jump back to it.
  manager->GameCamMid();
  Release();
  EXPECT_EQ(Live(), gameCamMid);
}

TEST_F(CameraSequence, AReleaseWithinTwoHundredthsOfTheTapIsNotSeenButTheNextIs) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Frames(1);  // 1/60 s: the one-shot handler is not on yet
  Release();
  EXPECT_EQ(Live(), sacmaCam);
  // The second frame brings the time to about 0.033 s, past the 0.02 s delay, so the handler is
  // now on.
  Frames(1);
  Release();
  EXPECT_EQ(Live(), gameCamL);
}

// The start-up guard refuses the switch, but the release still uses up the one-shot handler. That
// is why a release after the guard has ended changes nothing either.
TEST_F(CameraSequence, AReleaseInTheApplicationsFirstTenFramesKeepsTheCameraAndEndsTheHandler) {
  Frames(1);
  ZervEvents::GameStart.Raise();
  // Two frames are enough for the delayed subscription and leave the frame count at 3, well inside
  // the guard.
  Frames(2);
  ASSERT_LE(Time::frameCount(), 10);
  Release();
  EXPECT_EQ(Live(), sacmaCam);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  PastStartUp();
  Release();
  EXPECT_EQ(Live(), sacmaCam);
}

TEST_F(CameraSequence, OnlyTheLeftPlayCameraWaitsForTheTenthFrame) {
  const struct {
    const char* camera;
    void (*op)(CameraManager&);
    bool guarded;
  } cases[] = {{"gameCamL", [](CameraManager& m) { m.GameCamL(); }, true},
               {"gameCamMid", [](CameraManager& m) { m.GameCamMid(); }, false},
               {"gameCamR", [](CameraManager& m) { m.GameCamR(); }, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.camera);
    // Each case needs a world whose frame count starts again from zero, so the fixture is rebuilt
    // within the loop.
    TearDown();
    SetUp();
    // Looked up by name after the rebuild, because the cameras of the previous case are gone.
    VirtualCamera* cam = GameObject::Find(c.camera)->GetComponent<VirtualCamera>();
    // Frame 10 is the last one the guard covers: the left camera is refused here and accepted at
    // frame 11, while the other two switch at both.
    Frames(10);
    ASSERT_EQ(Time::frameCount(), 10);
    c.op(*manager);
    EXPECT_EQ(manager->activeCam, c.guarded ? firstCam : cam);
    Frames(1);
    c.op(*manager);
    EXPECT_EQ(manager->activeCam, cam);
  }
}

TEST_F(CameraSequence, SwitchingToTheLiveCameraWritesNoPriority) {
  PastStartUp();
  manager->GameCamR();
  // Activation stamps are compared because a repeated write of the same priority would not show in
  // the priority itself.
  const auto stamp = gameCamR->activation();
  const auto firstStamp = firstCam->activation();
  manager->GameCamR();
  EXPECT_EQ(gameCamR->activation(), stamp);
  EXPECT_EQ(firstCam->activation(), firstStamp);
  EXPECT_EQ(Live(), gameCamR);
}

TEST_F(CameraSequence, TheWinCameraIsLiveFromThreeQuartersOfASecondAfterTheWin) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Seconds(0.03f);
  Release();
  ZervEvents::GameSuccess.Raise();
  // The two waits end at 0.74 s and 0.76 s, on either side of the 0.75 s delay.
  Seconds(0.74f);
  EXPECT_EQ(Live(), gameCamL);
  Seconds(0.02f);
  EXPECT_EQ(Live(), successCam);
}

TEST_F(CameraSequence, TheProgressPanelTakesTheLiveCamerasTargetsAndOnlyItDoes) {
  GameObject& hero = CreateGameObject("hero");
  // The left camera gets the same targets though it is not live, to prove that the panel clears
  // just the live one.
  for (VirtualCamera* c : {successCam, gameCamL}) {
    c->follow = &hero.transform();
    c->lookAt = &hero.transform();
  }
  PastStartUp();
  ZervEvents::GameSuccess.Raise();
  Seconds(5.2f);  // a bonus level: no panel, the camera keeps following
  ASSERT_EQ(Live(), successCam);
  EXPECT_TRUE(successCam->follow && successCam->lookAt);
  ZervEvents::PopProgressPanel.Raise();
  EXPECT_FALSE(successCam->follow);
  EXPECT_FALSE(successCam->lookAt);
  EXPECT_TRUE(gameCamL->follow && gameCamL->lookAt);
}

TEST_F(CameraSequence, ATimeOutBringsTheStartPanelCameraBackAfterOneAndAHalfSeconds) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Seconds(0.03f);
  Release();
  ZervEvents::GameTimeOut.Raise();
  // The checks fall at 1.49 s and 1.51 s, on either side of the 1.5 s delay.
  Seconds(1.49f);
  EXPECT_EQ(Live(), gameCamL);
  Seconds(0.02f);
  EXPECT_EQ(Live(), firstCam);
}

TEST_F(CameraSequence, ALossKeepsTheCameraItHas) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Seconds(0.03f);
  Release();
  ZervEvents::GameFail.Raise();
  // Two seconds outlast both the win delay and the time-out delay, so a late switch would be
  // noticed.
  Seconds(2.0f);
  EXPECT_EQ(Live(), gameCamL);
  EXPECT_EQ(failCam->priority(), CameraManager::kIdlePriority);
}

// Both delays start together at half speed, so they take twice as long in real time. The win's
// 0.75 s ends at frame 90, checked at 88 and 92; the time-out's 1.5 s ends at frame 180, checked
// at 178 and 182.
TEST_F(CameraSequence, TheDelaysStretchWithTheTimeScale) {
  PastStartUp();
  Time::set_timeScale(0.5f);
  ZervEvents::GameSuccess.Raise();
  ZervEvents::GameTimeOut.Raise();
  Frames(88);  // 1.47 s of real time, 0.73 s of game time
  EXPECT_EQ(Live(), firstCam);
  Frames(4);
  EXPECT_EQ(Live(), successCam);
  Frames(86);  // 2.97 s of real time: the time-out's 1.5 s are not over
  EXPECT_EQ(Live(), successCam);
  Frames(4);
  EXPECT_EQ(Live(), firstCam);
}

TEST_F(CameraSequence, DisablingTheManagerTakesAllItsHandlersOff) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Seconds(0.03f);
  // Confirms that the pointer handler is on, since a count of zero after the disable would
  // otherwise prove nothing.
  ASSERT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  manager->set_enabled(false);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  for (ZervEvents::Event* e : {&ZervEvents::GameStart, &ZervEvents::GameTimeOut, &ZervEvents::GameSuccess,
                               &ZervEvents::GameFail, &ZervEvents::PopProgressPanel}) {
    EXPECT_EQ(e->Count(), 0u);
  }
}

// Disabling must also cancel a subscription that is still waiting out its 0.02 s; otherwise it
// would put a handler on the event for a disabled manager.
TEST_F(CameraSequence, ADisableBeforeTheDelayedSubscriptionLeavesNoPointerHandler) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  manager->set_enabled(false);
  // Five times the delay, so a subscription that survived would have happened by now.
  Seconds(0.1f);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
}

// The pointer event is static and outlives the scene, so a handler left on it would call into a
// destroyed manager.
TEST_F(CameraSequence, AReloadBeforeTheFirstReleaseLeavesNoHandlerOnTheInputEvent) {
  PastStartUp();
  ZervEvents::GameStart.Raise();
  Seconds(0.03f);
  ASSERT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  // Kept for comparing addresses; the object behind it is gone after the reload.
  CameraManager* old = manager;
  SceneManager::LoadSceneNow(kGameScene);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  EXPECT_NE(CameraManager::Instance(), old);
  // The scene builder runs again on a reload and points the fixture's fields at the new objects.
  EXPECT_EQ(CameraManager::Instance(), manager);
  Frames(1);
  EXPECT_EQ(Live(), firstCam);
}

TEST_F(CameraSequence, AnUnsetCameraIsLoggedAndTheLiveCameraStays) {
  PastStartUp();
  // Clears the reference as a scene with an unassigned camera would have it; the switch must then
  // leave the active camera and its priority as they were.
  manager->gameCamR = nullptr;
  manager->GameCamR();
  EXPECT_EQ(Live(), firstCam);
  EXPECT_NE(TakeCapturedLog().find("CameraManager"), std::string::npos);
}

}  // namespace
}  // namespace camera_test
