/*
 * Builds the world in two layers: HammerWorld prepares settings, screen and sound, and ThrowRig
 * adds the scene and wires the throw controller to it. A test calls StartGame once, then Gesture,
 * which plays a scripted press, drag and release to its end, and then UntilThrown, which runs
 * frames until the delayed throw is out. The components point at the fixture's settings object and
 * the fixture keeps plain pointers into the scene, so a test can change a level or read a body
 * between any two frames.
 */
#pragma once
#include "tests/support/game_state.h"
#include "tests/support/temp_dir.h"
// The throw controller on a hammer with plain stand-ins for the hero at exact places:
// a pelvis body (with the hands below it) at the origin, the aim centre above it,
// the rig targets, two eyes, the hand attach points on the hands, an animator that only
// keeps its parameters, and the press targets on a follower. Pointer input is scripted
// over a 1080 x 1920 screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/hammer/VarovazuFollower.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/hammer/VarovazuScaleCommandListener.h"
#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "gameplay/input/InputHandler.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/anim/animator.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/math/random.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

namespace hammer_test {

using vz::Vector3;

// Has to agree with the 64 given to GameFixture below, since tests state their time tolerances in
// frames of this length.
inline constexpr float kFrame = 1.0f / 64.0f;  // exact in binary
inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;
// Half a unit nearer the camera than the hammer, which is built at z -0.5, so the depths of the
// two can be told apart.
inline const Vector3 kCentre{0, 1, -1};

// A scratch folder of this suite's own.
class ScratchDir : public test_support::TempDir {
 public:
  ScratchDir() : test_support::TempDir("vz-hammer") {}
};

// The engine's clean slate, the store, the sound and the screen.
class HammerWorld : public test_support::GameFixture<64> {
 protected:
  // The base comes first, as the rest works on the state it leaves. A stamina level is an index
  // into staminas: level 0 allows 3 throws and level 1 allows 5, and tests count their throws by
  // these numbers.
  void SetUp() override {
    GameFixture::SetUp();
    test_support::OpenRun(5, data_.path());
    Globals::isSoundEnable = true;
    vz::input::Initialize();
    // ScreenAt computes its points from the same two constants, so the shares stay true only while
    // the screen has this size.
    vz::Screen::SetSize(kWidth, kHeight);
    vz::audio::Initialize(true);
    s.name = "VarovazuSettings";
    s.staminas = {3, 5};
    s.scaleValues = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    s.expRads = {2.0f};
    s.expPowerRads = {1.0f};
    s.expPowers = {400.0f};
    s.camShakeValues = {0.05f};
    s.maxRotSpeedValues = {720.0f};
  }
  // Capture is switched off after the base teardown and whether or not the test turned it on, so
  // it cannot carry over into the next test.
  void TearDown() override {
    GameFixture::TearDown();
    vz::SetLogCapture(false);
  }

  // Frames until the script has been played.
  void Play(const vz::input::Script& script) {
    // This only queues the script; the frames run below are what consume it.
    vz::input::Play(script);
    while (vz::input::pendingScriptFrames() > 0) Frames(1);
  }

  AudioManager& MakeAudio() {
    vz::GameObject& go = vz::CreateGameObject("AudioManager");
    AudioManager& audio = go.AddComponent<AudioManager>();
    audio.audioSource = &go.AddComponent<vz::AudioSource>();
    audio.clips_ThrowHammer = vz::AudioClip::Load("Sounds/ThrowHammer");
    audio.clips_Teleport = vz::AudioClip::Load("Sounds/Teleport");
    return audio;
  }
  // Matches a part of the clip name, so "ThrowHammer" finds "Sounds/ThrowHammer". It counts over
  // the whole play log, not since the last call.
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const auto& r : vz::audio::PlayLog()) n += r.clip.find(clip) != std::string::npos ? 1 : 0;
    return n;
  }

  // Components are given its address, so a level changed in the middle of a test is what later
  // throws go by; no rebuild is needed.
  VarovazuSettings s;

 private:
  ScratchDir data_;
};

// A screen point a share of the screen away from the middle.
inline vz::Vector2 ScreenAt(float shareX, float shareY) {
  // Each axis is scaled by its own side: (0, 0) is (540, 960), (0.1, 0) is (648, 960) and (0, 0.1)
  // is (540, 1152). Equal shares therefore differ in pixels, 108 against 192.
  return vz::Vector2(kWidth * (0.5f + shareX), kHeight * (0.5f + shareY));
}

class ThrowRig : public HammerWorld {
 protected:
  // The frame after the build lets the new components run once before a test touches them.
  void SetUp() override {
    HammerWorld::SetUp();
    Build();
    Frames(1);
  }

  // The build scope spans the whole function, BuildHammer included, because fields are filled in
  // after AddComponent and the parts refer to one another.
  void Build() {
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    vz::CreateGameObject("InputHandler").AddComponent<InputHandler>();
    MakeAudio();
    vz::GameObject& cam = vz::CreateGameObject("Main Camera");
    cam.set_tag("MainCamera");
    // An unrotated object looks along +z, so from z -30 the camera faces the rig around the
    // origin.
    cam.transform().set_position({0, 3, -30});
    cam.AddComponent<vz::Camera>();

    vz::GameObject& vuvi = vz::CreateGameObject("Vuvi");
    pelvis = &vz::CreateGameObject("Pelvis", &vuvi.transform());
    pelvisBody = &pelvis->AddComponent<vz::Rigidbody>();
    // Off from the start, so that finding it on after a release shows that the release turned it
    // on.
    pelvisBody->set_useGravity(false);
    handR = &vz::CreateGameObject("Hand.R", &pelvis->transform()).transform();
    // The hands differ in height as well as in side, 0.3 against 0.5, so a mix-up of the two shows
    // in y too.
    handR->set_localPosition({-0.5f, 0.3f, -0.5f});
    handL = &vz::CreateGameObject("Hand.L", &pelvis->transform()).transform();
    handL->set_localPosition({0.5f, 0.5f, -0.5f});
    // Fixed, so that it stays put while the pelvis drifts through the shoot delay.
    centre = &vz::CreateGameObject("Aim Centre").transform();
    centre->set_position(kCentre);
    ragdoll = &vuvi.AddComponent<ActiveRagdollVuvi>();

    // The targets share one parent, so a local position copied from one to another means the same
    // place in the world.
    vz::GameObject& targets = vz::CreateGameObject("Rig Targets");
    aimTarget = &vz::CreateGameObject("VuviAimRigTarget", &targets.transform()).transform();
    rightTarget = &vz::CreateGameObject("RightHandAimRigTarget", &targets.transform()).transform();
    leftTarget = &vz::CreateGameObject("LeftHandAimRigTarget", &targets.transform()).transform();
    bodyAim = &vz::CreateGameObject("HeadAndBodyAimRig", &targets.transform()).transform();
    eye0 = &vz::CreateGameObject("Eye0").transform();
    eye1 = &vz::CreateGameObject("Eye1").transform();

    vz::GameObject& rigGo = vz::CreateGameObject("Rig");
    rig = &rigGo.AddComponent<vz::Rig>();
    rightArm = &vz::CreateGameObject("Right Arm", &rigGo.transform()).AddComponent<vz::TwoBoneIKConstraint>();
    leftArm = &vz::CreateGameObject("Left Arm", &rigGo.transform()).AddComponent<vz::TwoBoneIKConstraint>();

    vz::GameObject& animGo = vz::CreateGameObject("Anim Vuvi");
    animator = &animGo.AddComponent<vz::Animator>();
    // There is a single state and no transition that could use up a trigger, so a trigger once set
    // stays readable; Triggered depends on this.
    auto controller = std::make_shared<vz::AnimatorController>();
    controller->AddTrigger("fall").AddBool("isFalling").AddTrigger("targeting").AddTrigger("idle");
    controller->AddTrigger("win").AddTrigger("lose").AddFloat("targetBlend");
    controller->AddState({.name = "Still"});
    animator->controller = controller;
    anim = &animGo.AddComponent<UpdateAnimVuviTransform>();
    anim->anim = animator;
    anim->ragdollVuviPelvisTr = &pelvis->transform();

    right = &vz::CreateGameObject("VuviRightHandFollow").AddComponent<VuviRightHandFollow>();
    right->_s = &s;
    right->rightHandTargetTr = handR;
    left = &vz::CreateGameObject("VuviLeftHandFollow").AddComponent<VuviLeftHandFollow>();
    left->_s = &s;
    left->leftHandTargetTr = handL;

    BuildHammer();
  }

  // Called at the end of Build, since the controller's fields are copied from pointers that Build
  // has set by then; earlier they would still be null.
  void BuildHammer() {
    hammerGo = &vz::CreateGameObject("Hammer");
    hammerGo->transform().set_position({0, 0, -0.5f});
    hammerBody = &hammerGo->AddComponent<vz::Rigidbody>();
    // The tests' figures rest on this mass: an impulse of 500 over 10 gives 50 units a second.
    hammerBody->set_mass(10.0f);
    hammerBody->set_useGravity(false);
    vz::GameObject& look = vz::CreateGameObject("Look", &hammerGo->transform());
    // The head sits 1 ahead of the hammer's origin on local z, the axis that points along the
    // flight after a throw.
    look.AddComponent<vz::SphereCollider>().set_center({0, 0, 1});
    listener = &look.AddComponent<VarovazuScaleCommandListener>();
    listener->_s = &s;
    // Loops over the addresses of the three members, so each pass fills one of them.
    for (vz::TrailRenderer** t : {&trail0, &trail1, &trail2}) {
      *t = &vz::CreateGameObject("Trail", &look.transform()).AddComponent<vz::TrailRenderer>();
    }
    vz::GameObject& lineGo = vz::CreateGameObject("Aim Line");
    line = &lineGo.AddComponent<vz::LineRenderer>();
    arrow = &vz::CreateGameObject("Aim Arrow").transform();

    vz::GameObject& followerGo = vz::CreateGameObject("Follower");
    // The follower is tied to the hammer and not parented to it, so the press targets below it are
    // no part of the hammer's own hierarchy.
    followerGo.AddComponent<VarovazuFollower>().varovazuTr = &hammerGo->transform();
    desiredPelvis = &vz::CreateGameObject("Desired Pelvis", &followerGo.transform()).transform();
    // The left target minus this one is (0.5, 0.5, -0.5), exactly Hand.L's place below the pelvis.
    // The right target stays on the follower's origin, 0.5 above this one, while Hand.R rests at
    // 0.3, so a press has to move that hand relative to the pelvis.
    desiredPelvis->set_localPosition({0.5f, -0.5f, 0.5f});
    desiredRight = &vz::CreateGameObject("Desired Right Hand", &followerGo.transform()).transform();
    desiredLeft = &vz::CreateGameObject("Desired Left Hand", &followerGo.transform()).transform();
    desiredLeft->set_localPosition({1.0f, 0.0f, 0.0f});

    // Added last, when everything it refers to exists.
    movement = &hammerGo->AddComponent<VarovazuMovement>();
    VarovazuMovement& m = *movement;
    m._s = &s;
    m.vuviAimRigTargetTr = aimTarget;
    m.vuviRightHandAimRigTargetTr = rightTarget;
    m.vuviLeftHandAimRigTargetTr = leftTarget;
    m.rightAttach = right;
    m.leftAttach = left;
    m.AllRig = rig;
    m.vuviRightHandRig = rightArm;
    m.vuviLeftHandRig = leftArm;
    m.activeRagdollVuvi = ragdoll;
    m.eye0Tr = eye0;
    m.eye1Tr = eye1;
    m.headAndBodyAimRig = bodyAim;
    m.animVuvi = anim;
    m.lineRenderer = line;
    m.stripArrowTr = arrow;
    m.centerTr = centre;
    m.vuviRightHandTr = handR;
    m.vuviLeftHandTr = handL;
    m.vuviPelvisTr = &pelvis->transform();
    m.desiredVuviPelvisTr = desiredPelvis;
    m.desiredVuviRightHandTr = desiredRight;
    m.desiredVuviLeftHandTr = desiredLeft;
    m._vuviRb = pelvisBody;
    m.trail0 = trail0;
    m.trail1 = trail1;
    m.trail2 = trail2;
  }

  // The start tap, and the frame after it, when the pointer handlers join.
  void StartGame() {
    ZervEvents::GameStart.Raise();
    Frames(2);
  }
  // Press in the middle of the screen, hold and move by a share of the screen, keep
  // holding for `holdFrames`, then release.
  void Gesture(float shareX, float shareY, int holdFrames = 4, bool release = true) {
    vz::input::Script script;
    script.Press(ScreenAt(0, 0)).Wait().MoveTo(ScreenAt(shareX, shareY)).Wait(holdFrames);
    // Without the release the pointer is still down when Play returns, so a test can examine the
    // aim itself.
    if (release) script.Release().Wait();
    Play(script);
  }
  // Frames until the pending throw has been made.
  void UntilThrown() {
    // Slowed time marks a throw that is still pending, so both flags must agree before the wait
    // ends. The limit of 200 frames is 3.125 s; reaching it raises no failure, so the caller's own
    // expectations have to notice a missing throw.
    for (int i = 0; i < 200 && (movement->_isSlowed || !movement->hammerCollActive); ++i) Frames(1);
  }
  bool Triggered(const char* trigger) { return animator->GetBool(trigger); }
  // True only for the direct parent; a hammer deeper below the attach point does not count as
  // held.
  bool HeldIn(const vz::Component& attach) const { return hammerGo->transform().parent() == &attach.transform(); }
  // A world-space vector from the centre to the aim point; a drag of (-0.04, 0.03) shares gives
  // about (-2, 1.5).
  Vector3 AimOffset() const { return movement->_currentMousePosition - centre->position(); }

  // These are null until Build has run. They point at objects created in the scene, and the
  // fixture deletes none of them.
  vz::GameObject* pelvis = nullptr;
  vz::Rigidbody* pelvisBody = nullptr;
  vz::Transform *handR = nullptr, *handL = nullptr, *centre = nullptr;
  ActiveRagdollVuvi* ragdoll = nullptr;
  vz::Transform *aimTarget = nullptr, *rightTarget = nullptr, *leftTarget = nullptr, *bodyAim = nullptr;
  vz::Transform *eye0 = nullptr, *eye1 = nullptr;
  vz::Rig* rig = nullptr;
  vz::TwoBoneIKConstraint *rightArm = nullptr, *leftArm = nullptr;
  vz::Animator* animator = nullptr;
  UpdateAnimVuviTransform* anim = nullptr;
  VuviRightHandFollow* right = nullptr;
  VuviLeftHandFollow* left = nullptr;
  vz::GameObject* hammerGo = nullptr;
  vz::Rigidbody* hammerBody = nullptr;
  VarovazuScaleCommandListener* listener = nullptr;
  vz::TrailRenderer *trail0 = nullptr, *trail1 = nullptr, *trail2 = nullptr;
  vz::LineRenderer* line = nullptr;
  vz::Transform* arrow = nullptr;
  vz::Transform *desiredPelvis = nullptr, *desiredRight = nullptr, *desiredLeft = nullptr;
  VarovazuMovement* movement = nullptr;
};

}  // namespace hammer_test
