/*
 * Steps a camera brain frame by frame and checks the pose it films. The fixture builds the brain
 * and two virtual cameras that differ in position, rotation and field of view; the tests change
 * priorities, follow targets or impulses, run some frames and read the brain's transform. Sixty
 * frames make one second, which is also the default blend time set here. The impulse envelope is
 * checked apart, as a plain function of time.
 */
#include <cmath>
#include <vector>

#include "motion_fixture.h"
#include "platform/core/game_object.h"
#include "platform/motion/camera/camera_brain.h"
#include "platform/motion/camera/impulse.h"
#include "platform/motion/camera/impulse_listener.h"
#include "platform/motion/camera/impulse_source.h"
#include "platform/motion/camera/virtual_camera.h"
#include "platform/motion/tween/ease.h"
#include "platform/time/time.h"

using namespace vz;

namespace {

class Cameras : public MotionTest {
 protected:
  CameraBrain* brain = nullptr;
  VirtualCamera* left = nullptr;
  VirtualCamera* right = nullptr;
  float fieldOfView = 0.0f;

  void SetUp() override {
    MotionTest::SetUp();
    BuildScope scope;
    GameObject& main = CreateGameObject("Main Camera");
    brain = &main.AddComponent<CameraBrain>();
    brain->defaultBlendDuration = 1.0f;
    // Stores the field of view in the fixture, so tests can read what the brain would hand to a
    // real camera. The lambda holds the fixture's pointer and is valid only as long as the
    // fixture.
    brain->fieldOfViewSetter = [this](float f) { fieldOfView = f; };
    // Priority 10 against 0 makes the left camera live at the start of each test.
    left = &MakeCamera("left", Vector3(-5, 2, -10), 10);
    right = &MakeCamera("right", Vector3(5, 2, -10), 0);
    right->transform().set_eulerAngles(Vector3(0, 30, 0));
    right->fieldOfView = 40.0f;
  }

  VirtualCamera& MakeCamera(const char* name, const Vector3& at, int priority) {
    GameObject& go = CreateGameObject(name);
    go.transform().set_position(at);
    auto& cam = go.AddComponent<VirtualCamera>();
    cam.set_priority(priority);
    return cam;
  }

  // The brain moves its own object, so that object's position is what is on screen.
  Vector3 Filmed() const { return brain->transform().position(); }

  // Something for a camera to follow.
  static GameObject& Target() {
    BuildScope scope;
    return CreateGameObject("hero");
  }
};

TEST_F(Cameras, TheHighestPriorityIsLiveFromTheFirstFrameWithoutABlend) {
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), left);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Filmed(), Vector3(-5, 2, -10));
  // The fixture never sets the left camera's field of view, so 60 is the default.
  EXPECT_FLOAT_EQ(fieldOfView, 60.0f);
}

TEST_F(Cameras, EqualPrioritiesGoToTheCameraPrioritisedLast) {
  Frames(1);
  right->set_priority(10);
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), right);
  // The value is 10 already, yet setting it again counts as the latest prioritising and wins the
  // tie.
  left->set_priority(10);
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), left);
}

TEST_F(Cameras, ABlendRunsFromTheOldPoseToTheNewOverItsDurationWithAnEaseInOut) {
  Frames(1);
  left->set_priority(0);
  right->set_priority(10);
  Frames(1);  // the switch frame still shows the old pose
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(Filmed(), Vector3(-5, 2, -10));
  Frames(15);  // a quarter: the ease in-out has covered an eighth
  // Evaluate gives 2 * 0.25 * 0.25 = 0.125, so x is -5 + 10 * 0.125 = -3.75.
  EXPECT_NEAR(Filmed().x, -5.0f + 10.0f * Evaluate(Ease::InOutQuad, 0.25f), 1e-3f);
  Frames(15);
  EXPECT_NEAR(Filmed().x, 0.0f, 1e-3f);
  // Halfway between 60 and 40; the field of view blends along with the position.
  EXPECT_NEAR(fieldOfView, 50.0f, 1e-3f);
  // 15 + 15 + 30 frames complete the one second counted from the switch frame.
  Frames(30);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Filmed(), Vector3(5, 2, -10));
  EXPECT_LT(quat::Angle(brain->transform().rotation(), right->transform().rotation()), 0.01f);
  EXPECT_FLOAT_EQ(fieldOfView, 40.0f);
}

TEST_F(Cameras, ABlendOfZeroSecondsCuts) {
  brain->defaultBlendDuration = 0.0f;
  Frames(1);
  right->set_priority(20);
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Filmed(), Vector3(5, 2, -10));
}

TEST_F(Cameras, ASwitchDuringABlendBlendsOnFromThePoseOnScreen) {
  Frames(1);
  right->set_priority(20);
  // One switch frame, which still shows the old pose, and 30 frames of blending.
  Frames(31);              // halfway: x = 0
  right->set_priority(0);  // back to the left camera
  Frames(1);
  // The new blend starts at the x = 0 on screen. Starting from the right camera's own pose would
  // make the picture jump to x = 5.
  EXPECT_NEAR(Filmed().x, 0.0f, 1e-3f);
  Frames(60);
  EXPECT_EQ(Filmed(), Vector3(-5, 2, -10));
}

TEST_F(Cameras, FollowKeepsItsOffsetWithDampingAndLookAtTurnsTheCamera) {
  GameObject* hero = &Target();
  left->follow = &hero->transform();
  left->followOffset = Vector3(0, 3, -10);
  left->followDamping = Vector3(1, 0, 0);  // damped along x only
  left->lookAt = &hero->transform();
  left->lookAtDamping = 0.0f;
  Frames(1);
  EXPECT_EQ(Filmed(), Vector3(0, 3, -10));  // a camera that goes live jumps to its target
  hero->transform().set_position(Vector3(10, 1, 0));
  Frames(60);  // one damping time closes 99% of the gap
  // The gap along x is 10 and 1% of it is left, so x is 10 - 0.1 = 9.9. The undamped y goes
  // straight to 1 + 3 = 4.
  EXPECT_NEAR(Filmed().x, 9.9f, 1e-3f);
  EXPECT_FLOAT_EQ(Filmed().y, 4.0f);
  Vector3 towardsHero = vec3::Normalize(hero->transform().position() - Filmed());
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(brain->transform().forward(), towardsHero), 1.0f, 1e-5f);
}

TEST_F(Cameras, AConfinedFollowStopsAtItsBoundsAndFollowsAgainInside) {
  GameObject* hero = &Target();
  left->follow = &hero->transform();
  left->followOffset = Vector3(2, 0, -10);
  left->followDamping = Vector3(0.0f);
  // The bounds limit the camera's position after the offset, not the hero's. With the offset of 2,
  // a hero at 30 asks for 32 and gets 6, one at 3.5 gets 5.5, and one at 4 lands exactly on the
  // bound.
  left->followMin.x = -4.0f;
  left->followMax.x = 6.0f;
  struct Case {
    float heroX, filmedX;
  };
  for (const Case& c : {Case{0, 2}, Case{30, 6}, Case{-30, -4}, Case{3.5f, 5.5f}, Case{4, 6}, Case{-6, -4}}) {
    hero->transform().set_position(Vector3(c.heroX, 1, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(Filmed().x, c.filmedX) << "hero at " << c.heroX;
    EXPECT_FLOAT_EQ(Filmed().y, 1.0f);  // the other axes are free
    EXPECT_FLOAT_EQ(Filmed().z, -10.0f);
  }
}

TEST_F(Cameras, ClearedTargetsLeaveTheCameraWhereItStopped) {
  GameObject* hero = &Target();
  left->follow = &hero->transform();
  left->followDamping = Vector3(0.0f);
  Frames(1);
  hero->transform().set_position(Vector3(3, 0, 0));
  Frames(1);
  left->follow = nullptr;
  hero->transform().set_position(Vector3(50, 0, 0));
  Frames(10);
  // The last followed hero position (3, 0, 0) plus the default offset, which this test leaves
  // alone. The later move to x = 50 has no effect once follow is null.
  EXPECT_EQ(Filmed(), Vector3(3, 0, -10));
}

TEST_F(Cameras, AnImpulseShakesTheFinalPoseAndDecaysToNothing) {
  ImpulseSource* source = nullptr;
  {
    BuildScope scope;
    brain->gameObject().AddComponent<ImpulseListener>();
    source = &CreateGameObject("impulse").AddComponent<ImpulseSource>();
  }
  Frames(1);
  source->defaultVelocity = Vector3(2, 2, 0);
  source->GenerateImpulse();
  source->GenerateImpulse();  // a second one with the same velocity
  // ASSERT, because the next line indexes the second element.
  ASSERT_EQ(Impulses::Active().size(), 2u);
  EXPECT_EQ(Impulses::Active()[1].velocity, Vector3(2, 2, 0));
  // Peak displacement over windows of 0.1 s: full during the sustain, then falling.
  std::vector<float> peaks;
  for (int window = 0; window < 10; ++window) {
    float peak = 0.0f;
    for (int f = 0; f < 6; ++f) {
      Frames(1);
      // pose() is the camera's pose without the shake and finalPose() the one with it, so their
      // difference is the shake alone.
      Vector3 shake = brain->finalPose().position - brain->pose().position;
      EXPECT_NEAR(shake.x, shake.y, 1e-5f);  // along the velocity
      EXPECT_EQ(brain->pose().position, Vector3(-5, 2, -10));
      peak = std::max(peak, std::fabs(shake.x));
    }
    peaks.push_back(peak);
  }
  // Two impulses of 2 add up to at most 4, so a peak above 3 cannot come from one of them.
  EXPECT_GT(peaks[0], 3.0f);  // two impulses of 2 at full strength
  // Falling is required only from window 3 on, after the sustain. The i + 1 in the condition keeps
  // the last comparison inside the vector.
  for (std::size_t i = 3; i + 1 < peaks.size(); ++i) EXPECT_LT(peaks[i + 1], peaks[i]) << "window " << i;
  Frames(1);
  EXPECT_EQ(Filmed(), Vector3(-5, 2, -10));
  EXPECT_TRUE(Impulses::Active().empty());
}

TEST(ImpulseEnvelopes, RiseHoldAndFade) {
  // The phases end at 0.1, 0.3 and 0.7 s. At 0.05 the attack is half done, giving 0.5; at 0.5 the
  // decay is 0.2 / 0.4 through, giving 0.5 again. Before 0 and from 0.7 on the result is 0.
  ImpulseEnvelope e{.attack = 0.1f, .sustain = 0.2f, .decay = 0.4f};
  struct Case {
    float t, expected;
  };
  for (Case c :
       {Case{-0.1f, 0.0f}, Case{0.05f, 0.5f}, Case{0.2f, 1.0f}, Case{0.5f, 0.5f}, Case{0.7f, 0.0f}, Case{0.8f, 0.0f}}) {
    EXPECT_NEAR(e.At(c.t), c.expected, 1e-5f) << "t=" << c.t;
  }
}

}  // namespace
