// The hero drawn off screen: a character of his colours with two eyes looking out of the
// picture, who throws up both arms when the level is won. VZ_HERO_SHOTS=<dir> also writes
// the pictures there.
#include <algorithm>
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

// Opens one offscreen window for the whole suite and remembers in `gpu_` whether that worked. A
// test checks `gpu_` before it builds the stage, runs the world for a while, and then judges the
// picture by counting pixels of a colour or by the rows they span.
class HeroLook : public hero_test::HeroWorld {
 protected:
  static void SetUpTestSuite() {
    WindowOptions options;
    options.width = 360;
    options.height = 640;
    gpu_ = test_support::OpenOffscreenWindow(options);
  }
  static void TearDownTestSuite() { Window::Close(); }

  void BuildStage() {
    BuildScope scope;
    // MakeFloor gives the slab a collider and no renderer; the cube added here makes it visible.
    GameObject& floor = MakeFloor();
    floor.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                     std::make_shared<Material>(Color(0.35f, 0.6f, 0.3f)));
    GameObject& light = CreateGameObject("Sun");
    light.transform().set_eulerAngles({50, -30, 0});
    light.AddComponent<Light>();
    GameObject& cam = CreateGameObject("Main Camera");
    cam.set_tag("MainCamera");
    // The camera stands 6.5 m from the hero's axis on the negative z side and looks at a point 1.4
    // m above the floor (-7.6 against -9).
    cam.transform().set_position({0, -6.6f, -6.5f});
    cam.transform().LookAt({0, -7.6f, 0});
    Camera& c = cam.AddComponent<Camera>();
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.75f, 0.95f);
    settings.maxRotSpeedValues = {720};
    scenes::HeroOptions options;
    // The hero gets a pointer to the fixture's own member, which outlives the test body and
    // TearDown.
    options.settings = &settings;
    hero = scenes::BuildHero(nullptr, options);
    camera = &cam.transform();
  }

  // Pixels of the last frame whose colour passes `test`.
  template <class Test>
  static int Count(Test test) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // An unreadable picture counts as 0 pixels, so the lower bounds in the tests fail on it
    // instead of passing.
    if (!Renderer::ReadPixels(rgba, w, h)) return 0;
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += test(rgba[i], rgba[i + 1], rgba[i + 2]) ? 1 : 0;
    return n;
  }

  // The picture rows (0 at the top) that pixels passing `test` span.
  struct Rows {
    // The start values mean "no such pixel": the first match replaces both, since a row lies below
    // 1 << 30 and above -1. A test can therefore ask `bottom >= 0` to learn whether anything was
    // found.
    int top = 1 << 30, bottom = -1;
  };
  template <class Test>
  static Rows RowsOf(Test test) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    Rows rows;
    if (!Renderer::ReadPixels(rgba, w, h)) return rows;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Four bytes a pixel, row after row: at a width of 360, column 5 of row 2 starts at byte
        // (2 * 360 + 5) * 4 = 2900.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4];
        if (!test(p[0], p[1], p[2])) continue;
        rows.top = std::min(rows.top, y);
        rows.bottom = std::max(rows.bottom, y);
      }
    }
    return rows;
  }
  // All three channels must be bright. The sky colour set in BuildStage is about 140, 191, 242 in
  // bytes, so its red and green keep it out.
  static bool White(int r, int g, int b) { return r > 235 && g > 235 && b > 235; }
  static bool Pupil(int r, int g, int b) { return r < 40 && g < 40 && b < 50; }

  void Shot(const char* name) {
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
  // The red bound separates skin from the stage: the floor's own colour has a red of about 89 and
  // the sky's about 140.
  int skin = Count([](int r, int g, int b) { return r > 170 && g > 70 && g < 180 && b < 90; });
  int white = Count([](int r, int g, int b) { return r > 235 && g > 235 && b > 235; });
  int pupil = Count([](int r, int g, int b) { return r < 40 && g < 40 && b < 50; });
  EXPECT_GT(skin, 1500) << "an orange body";
  EXPECT_GT(white, 150) << "the whites of his eyes (and gloves)";
  EXPECT_GT(pupil, 80) << "and pupils";
  // Watching the camera, both eyes and their pupils face it.
  Vector3 toCamera = camera->position() - hero.eye0Tr->position();
  // A dot product of 0.8 allows an angle of about 37 degrees. Both eyes are held against the
  // direction measured from the first one.
  EXPECT_GT(glm::dot(hero.eye0Tr->forward(), vec3::Normalize(toCamera)), 0.8f);
  EXPECT_GT(glm::dot(hero.eye1Tr->forward(), vec3::Normalize(toCamera)), 0.8f);
}

// The gloves are as white as the whites of his eyes: standing, they hang below his head;
// once the level is won, both are up above it.
TEST_F(HeroLook, WinningHeThrowsBothGlovesAboveHisHead) {
  if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
  BuildStage();
  ZervEvents::GameStart.Raise();
  Seconds(1.2f);
  const Rows standing = RowsOf(White);
  const Rows standingPupils = RowsOf(Pupil);
  // Without this stop, a picture with no pupils would give a bottom of -1, and white anywhere
  // below row 39 would satisfy the next check.
  ASSERT_GE(standingPupils.bottom, 0) << "his eyes are in the picture";
  // Rows grow downwards, so a larger bottom row is a lower place in the picture.
  EXPECT_GT(standing.bottom, standingPupils.bottom + 40) << "the gloves hang at his sides";

  ZervEvents::GameSuccess.Raise();
  Seconds(1.0f);
  Shot("win");
  const Rows won = RowsOf(White);
  const Rows wonPupils = RowsOf(Pupil);
  // With no pupils found, their top row would be 1 << 30 and the check on the gloves' height would
  // pass for any white pixel.
  ASSERT_GE(wonPupils.bottom, 0);
  EXPECT_LT(won.top, wonPupils.top - 5) << "the gloves above his eyes";
  // The top row alone would be satisfied by one raised glove; the bottom row shows that the other
  // has left his side as well.
  EXPECT_LE(won.bottom, wonPupils.bottom + 5) << "and nothing white lower down";
}

}  // namespace
