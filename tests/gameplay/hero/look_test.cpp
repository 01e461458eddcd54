// The hero drawn off screen: a character of his colours with two eyes looking out of the
// picture. VZ_HERO_SHOTS=<dir> also writes the pictures of his poses there.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "scenes/parts/hero.h"
#include "tests/gameplay/hero/hero_world.h"
#include "tests/support/offscreen_window.h"

namespace {

using namespace vz;

// Renders the hero to an off-screen window that is opened once for the suite; gpu_ keeps whether
// that worked, and the test skips itself when it did not. The settings are a member because the
// hero is given a pointer to them: they must outlive the world, which TearDown resets while the
// fixture still exists.
class HeroLook : public hero_test::HeroWorld {
 protected:
  static void SetUpTestSuite() {
    WindowOptions options;
    options.width = 360;
    options.height = 640;
    gpu_ = test_support::OpenOffscreenWindow(options);
  }
  static void TearDownTestSuite() { Window::Close(); }
  // The base resets the world and physics but not the render settings, so these are put back here.
  void TearDown() override {
    hero_test::HeroWorld::TearDown();
    RenderSettings::Reset();
  }

  void BuildStage() {
    BuildScope scope;
    GameObject& floor = MakeFloor();
    floor.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                     std::make_shared<Material>(Color(0.35f, 0.6f, 0.3f)));
    GameObject& light = CreateGameObject("Sun");
    light.transform().set_eulerAngles({50, -30, 0});
    light.AddComponent<Light>();
    GameObject& cam = CreateGameObject("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, -6.6f, -6.5f});
    cam.transform().LookAt({0, -7.6f, 0});
    Camera& c = cam.AddComponent<Camera>();
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.75f, 0.95f);
    // Filled in before BuildHero, which receives the address of the settings.
    settings.maxRotSpeedValues = {720};
    scenes::HeroOptions options;
    options.settings = &settings;
    hero = scenes::BuildHero(nullptr, options);
    camera = &cam.transform();
  }

  // Pixels of the last frame whose colour passes `test`.
  template <class Test>
  static int Count(Test test) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // A failed read counts as 0 pixels, so the lower bounds in the test fail instead of passing on
    // an empty picture.
    if (!Renderer::ReadPixels(rgba, w, h)) return 0;
    int n = 0;
    // Four bytes a pixel, with the alpha left out of the test; the bound i + 3 keeps the reads
    // inside the buffer.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += test(rgba[i], rgba[i + 1], rgba[i + 2]) ? 1 : 0;
    return n;
  }

  void Shot(const char* name) {
    // Without the variable no file is written, and the test runs the same.
    const char* dir = std::getenv("VZ_HERO_SHOTS");
    if (!dir) return;
    Renderer::SaveScreenshot(std::filesystem::path(dir) / (std::string(name) + ".png"));
  }

  static inline bool gpu_ = false;
  VarovazuSettings settings;
  scenes::HeroParts hero;
  Transform* camera = nullptr;
};

TEST_F(HeroLook, StandsFacingTheCameraWithTwoEyes) {
  if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
  BuildStage();
  Seconds(1.2f);
  Shot("idle");
  // The colours are bands, not exact values, because light and shade change them: (230, 120, 40)
  // counts as skin, while (230, 200, 40) fails on green.
  int skin = Count([](int r, int g, int b) { return r > 170 && g > 70 && g < 180 && b < 90; });
  int white = Count([](int r, int g, int b) { return r > 235 && g > 235 && b > 235; });
  int pupil = Count([](int r, int g, int b) { return r < 40 && g < 40 && b < 50; });
  EXPECT_GT(skin, 1500) << "an orange body";
  EXPECT_GT(white, 150) << "the whites of his eyes (and gloves)";
  EXPECT_GT(pupil, 80) << "and pupils";
  // Watching the camera, both eyes and their pupils face it.
  Vector3 toCamera = camera->position() - hero.eye0Tr->position();
  // A dot product of 0.8 between unit vectors is an angle of about 37 degrees. The direction is
  // taken from the first eye and serves for both.
  EXPECT_GT(glm::dot(hero.eye0Tr->forward(), vec3::Normalize(toCamera)), 0.8f);
  EXPECT_GT(glm::dot(hero.eye1Tr->forward(), vec3::Normalize(toCamera)), 0.8f);

  // From here on the test checks no values; it drives the hero through aiming, falling, landing
  // and winning for the pictures, and would show only a crash or a failed call.
  ZervEvents::GameStart.Raise();
  hero.vuviRb->set_useGravity(false);
  // The recorded pose is restored before the pelvis is lifted, since a later restore could put the
  // pelvis back where it was recorded.
  hero.activeRagdollVuvi->SetInitTransform();
  hero.vuviPelvisTr->set_position({0, -6.5f, 0});
  hero.AllRig->weight = 1;
  hero.vuviLeftHandRig->weight = 0;
  hero.animVuvi->TargettingTrigger();
  hero.vuviAimRigTargetTr->set_position({-4.0f, -5.0f, -2.5f});
  hero.vuviRightHandAimRigTargetTr->set_localPosition(hero.vuviAimRigTargetTr->localPosition());
  hero.vuviLeftHandAimRigTargetTr->set_localPosition(hero.vuviAimRigTargetTr->localPosition());
  hero.headAndBodyAimRig->set_position({4.0f, -4.0f, -1.3f});
  hero.animVuvi->SetTargetBlend(-4.0f);
  // Forty frames, two thirds of a second, give the aim time to blend in. Gravity is off and the
  // velocity is zeroed before each frame, so the body does not drift out of the picture meanwhile.
  for (int i = 0; i < 40; ++i) {
    hero.vuviRb->set_velocity({0, 0, 0});
    Frames(1);
  }
  Shot("aim");
  // Gravity comes back and the rig weight returns to 0 before Fall, so the aim no longer pulls on
  // the pose while he drops.
  hero.vuviRb->set_useGravity(true);
  hero.AllRig->weight = 0;
  hero.animVuvi->Fall();
  Seconds(0.6f);
  Shot("falling");
  Seconds(1.5f);
  Shot("landed");
  ZervEvents::GameSuccess.Raise();
  Seconds(1.0f);
  Shot("win");
}

}  // namespace
