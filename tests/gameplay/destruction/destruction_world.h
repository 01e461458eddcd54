/*
 * Builds a small playable world for the destruction tests and hands them pointers into it. SetUp
 * prepares state outside the scene, namely audio, haptics, the layer filter, globals and settings,
 * and BuildScene then creates and wires the objects. Derived fixtures run a frame after that
 * before they use the hammer. Tests then place bricks or surfaces and either let physics run or
 * pass hand-made contacts to the hammer. The results are read back from the globals, the wallet,
 * the slider, the play log and the spheres.
 */
#pragma once
#include "tests/support/game_state.h"
#include "tests/support/temp_dir.h"
// A headless scene with what a hit needs: the hub, the sounds, the camera shake, a
// sphere pool, the wallet and the bar, a disabled builder that takes bricks back, and a
// hammer with its contact component. Bricks and walls are placed by the tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/camera/CameraManager.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/destruction/CollisionSphereContainer.h"
#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/haptics.h"
#include "platform/math/random.h"
#include "platform/motion/camera/impulse_source.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/slider.h"

namespace destruction_test {

inline constexpr int kSphereLayer = 14;
inline constexpr int kHammerLayer = 11;
// Exact in binary, so frame times add up without rounding.
inline constexpr float kFrame = 1.0f / 64.0f;

// A scratch folder of this suite's own.
class ScratchDir : public test_support::TempDir {
 public:
  ScratchDir() : test_support::TempDir("vz-destruction") {}
};

// Tests add kFrame for each Frames(1) they run, so the 64 here and the 1/64 in kFrame have to
// change together.
class DestructionWorld : public test_support::GameFixture<64> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    test_support::OpenRun(11, data_.path());
    vz::audio::Initialize(true);
    vz::Haptics::set_useDevices(false);
    // Leaves layer 9 as the only one the spheres can meet, which is the default layer of Brick.
    // Walls, the hammer and the other spheres are filtered out, and so is a brick once it has been
    // moved to another layer.
    for (int layer = 0; layer < 32; ++layer) {
      if (layer != 9) vz::Physics::IgnoreLayerCollision(kSphereLayer, layer);
    }
    Globals::isSoundEnable = true;
    Globals::isVibrationEnable = true;
    s.name = "VarovazuSettings";
    // Entry 0 of both lists applies at the lowest levels: a radius of 3 + 1 = 4 and a strength of
    // 400. The expected distances and speeds in the tests are worked out from these, so a change
    // here changes them too.
    s.expRads = {3.0f, 3.5f};
    s.expPowerRads = {1.0f, 1.5f};
    s.expPowers = {400.0f, 800.0f};
    // Six entries, so valid power levels are 0 to 5. The clamping test relies on 0.05 being first
    // and 0.1 last.
    s.camShakeValues = {0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f};
    s.hammerReflectBuildingPart = 12.5f;
    s.hammerReflectWall = 10.0f;
  }
  void TearDown() override {
    GameFixture::TearDown();
    vz::SetLogCapture(false);
  }

  // The scene: call once, before placing bricks.
  void BuildScene(int sphereCount = 3) {
    // Some tests tear down and build again within one test. Without this, spheres[0] would still
    // point into the previous scene.
    spheres.clear();
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    MakeAudio();
    MakeCameraShake();
    MakePool(sphereCount);
    // Has to come after MakePool, because the hammer is given the value that `pool` holds at this
    // moment.
    MakeHammer();
    vz::GameObject& builderGo = vz::CreateGameObject("Builder");
    builder = &builderGo.AddComponent<Builder>();
    builder->set_enabled(false);  // no level build: it only takes bricks back
    vz::GameObject& barGo = vz::CreateGameObject("ProgressBar");
    bar = &barGo.AddComponent<ProgressBarManager>();
    slider = &barGo.AddComponent<vz::Slider>();
    bar->progressBar = slider;
    wallet = &vz::CreateGameObject("Wallet").AddComponent<PointPopUpManager>();
  }

  // A kinematic body keeps the brick in place until something knocks it off. The 0.9 box leaves a
  // gap of 0.1 between neighbours one unit apart, so the bricks of a wall do not touch.
  vz::GameObject& Brick(vz::Vector3 at, int layer = 9) {
    vz::BuildScope scope;
    vz::GameObject& go = vz::CreateGameObject("Brick");
    go.transform().set_position(at);
    go.set_layer(layer);
    go.AddComponent<vz::BoxCollider>().set_size(vz::Vector3(0.9f));
    vz::Rigidbody& rb = go.AddComponent<vz::Rigidbody>();
    rb.set_isKinematic(true);
    return go;
  }
  // A wall of w x h bricks one unit apart, its lower-left brick at `origin`.
  std::vector<vz::GameObject*> Wall(vz::Vector3 origin, int w, int h) {
    std::vector<vz::GameObject*> out;
    for (int y = 0; y < h; ++y) {
      // Row by row from the bottom, so brick (x, y) is at index y * w + x. In a 13 x 9 wall from
      // (-6, 0, 0), index 4 * 13 + 6 = 58 is the brick at (0, 4, 0).
      for (int x = 0; x < w; ++x) out.push_back(&Brick(origin + vz::Vector3(x, y, 0)));
    }
    return out;
  }
  // Has a collider but no rigidbody, so it also serves as a standing brick that cannot be pushed.
  // The box is one unit thick, which puts its top half a unit above `at`.
  vz::GameObject& Surface(vz::Vector3 at, int layer, const char* tag = "Untagged") {
    vz::BuildScope scope;
    vz::GameObject& go = vz::CreateGameObject("Surface");
    go.transform().set_position(at);
    go.set_layer(layer);
    go.set_tag(tag);
    go.AddComponent<vz::BoxCollider>().set_size(vz::Vector3(20, 1, 20));
    return go;
  }

  // A contact notification as the physics world would give it.
  static vz::Collision ContactWith(vz::GameObject& other) {
    // Only these three fields are filled in. Code that handles the contact has to take the place
    // of the hit from the object, not from contact points.
    vz::Collision c;
    c.gameObject = &other;
    c.collider = other.GetComponent<vz::Collider>();
    c.rigidbody = other.GetComponent<vz::Rigidbody>();
    return c;
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& r : vz::audio::PlayLog()) out.push_back(r.clip);
    return out;
  }
  int ActiveSpheres() const {
    int n = 0;
    for (CollisionSphere* sphere : spheres) n += sphere->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  // The hammer and each sphere point at this one object, so it has to stay in place for as long as
  // the scene is used.
  VarovazuSettings s;
  // None of these pointers owns anything. BuildScene sets them, and after a teardown in mid-test
  // they must not be used until it has run again.
  CollisionSphereContainer* pool = nullptr;
  std::vector<CollisionSphere*> spheres;
  HammerCollision* hammer = nullptr;
  vz::Rigidbody* hammerBody = nullptr;
  vz::ImpulseSource* impulse = nullptr;
  Builder* builder = nullptr;
  ProgressBarManager* bar = nullptr;
  vz::Slider* slider = nullptr;
  PointPopUpManager* wallet = nullptr;
  vz::ParticleSystem* dust[3] = {};

 private:
  void MakeAudio() {
    vz::GameObject& go = vz::CreateGameObject("AudioManager");
    AudioManager& audio = go.AddComponent<AudioManager>();
    audio.audioSource = &go.AddComponent<vz::AudioSource>();
    audio.clips_HitWall = vz::AudioClip::Load("Sounds/HitWall");
    audio.clips_HitTinyHammer = vz::AudioClip::Load("Sounds/HitTinyHammer");
    audio.clips_HitBigHammer = vz::AudioClip::Load("Sounds/HitBigHammer");
    audio.clips_BrickSmall = vz::AudioClip::Load("Sounds/BrickSmall");
    audio.clips_BrickBig = vz::AudioClip::Load("Sounds/BrickBig");
  }
  void MakeCameraShake() {
    vz::GameObject& go = vz::CreateGameObject("CameraManager");
    CameraManager& cameras = go.AddComponent<CameraManager>();
    impulse = &go.AddComponent<vz::ImpulseSource>();
    cameras.impulseSource = impulse;
  }
  void MakePool(int count) {
    vz::GameObject& go = vz::CreateGameObject("CollisionSphereContainer");
    pool = &go.AddComponent<CollisionSphereContainer>();
    for (int i = 0; i < count; ++i) {
      vz::GameObject& sphere = vz::CreateGameObject("CollisionSphere " + std::to_string(i), &go.transform());
      sphere.set_layer(kSphereLayer);
      // A trigger reports what it overlaps without shoving it, so the push on a brick comes from
      // the sphere's code alone.
      sphere.AddComponent<vz::SphereCollider>().set_isTrigger(true);
      CollisionSphere& cs = sphere.AddComponent<CollisionSphere>();
      cs._s = &s;
      // Both lists are filled in the same order, which lets a test use the pool's _index to look
      // up the component in `spheres`.
      spheres.push_back(&cs);
      pool->collisionSpheres.emplace_back(&sphere);
    }
  }
  void MakeHammer() {
    vz::GameObject& go = vz::CreateGameObject("Hammer");
    go.set_layer(kHammerLayer);
    // Twenty units below the origin, clear of the walls that tests build from y = 0 up. Contact
    // tests place bricks relative to this point to get a push along a single axis.
    go.transform().set_position(vz::Vector3(0, -20, -0.5f));
    go.AddComponent<vz::SphereCollider>();
    hammerBody = &go.AddComponent<vz::Rigidbody>();
    // Without gravity the hammer hangs still, so a change in its velocity comes from the contact
    // under test. The rolling test switches gravity back on.
    hammerBody->set_useGravity(false);
    hammer = &go.AddComponent<HammerCollision>();
    hammer->_s = &s;
    hammer->collisionSphereContainer = pool;
    hammer->collisionTr = &vz::CreateGameObject("Wall explosion point", &go.transform()).transform();
    for (int i = 0; i < 3; ++i) {
      dust[i] = &vz::CreateGameObject("Dust", &go.transform()).AddComponent<vz::ParticleSystem>();
      // Keeps the dust silent at the start, so isPlaying() shows that the hammer started it.
      dust[i]->main.playOnAwake = false;
    }
    hammer->dustParticle0 = dust[0];
    hammer->dustParticle1 = dust[1];
    hammer->dustParticle2 = dust[2];
  }

  ScratchDir data_;
};

}  // namespace destruction_test
