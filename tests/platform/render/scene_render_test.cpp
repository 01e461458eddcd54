// Frames drawn off screen and read back: colours land where the camera's world-to-screen
// mapping says, shared materials batch, the sky and the clear flags fill the background.
#include <stb_image.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace vz {
namespace {

// Draws small scenes off screen, then checks pixels of the finished frame and the renderer's draw
// counts. A test places a camera and its objects, runs Frames(1) and only then calls Capture,
// since a change to the scene reaches the picture with the next frame. World points become pixels
// through WorldToScreenPoint, whose lower-left origin Picture::At shares. REQUIRE_GPU comes first
// in each test body because it skips by returning from the function it stands in. Unlit materials
// are used where a pixel should equal the material's own colour.
class SceneRenderTest : public RenderTest {
 protected:
  Camera& MakeCamera(const Vector3& position, const Vector3& lookAt) {
    GameObject& go = CreateGameObject("Main Camera");
    go.set_tag("MainCamera");
    go.transform().set_position(position);
    go.transform().LookAt(lookAt);
    Camera& cam = go.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    // Black differs from the colours the tests draw, so an object that was not drawn cannot pass
    // for one that was.
    cam.backgroundColor = Color(0, 0, 0, 1);
    return cam;
  }
  MeshRenderer& MakeCube(const Vector3& position, std::shared_ptr<Material> material,
                         const Vector3& scale = Vector3(1)) {
    GameObject& go = CreateGameObject("Cube");
    go.transform().set_position(position);
    // The cube mesh is one unit wide, so the scale is also the size in world units.
    go.transform().set_localScale(scale);
    return go.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::move(material));
  }
};

TEST_F(SceneRenderTest, EachCubeShowsItsColourAtItsScreenPoint) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 2, -10}, {0, 1, 0});
  // The slab is 1 high and centred at -0.5, which puts its top at y = 0. The cubes hover from 0.5
  // to 1.5 above it, and the ground point sampled at the end lies on that top.
  MakeCube({0, -0.5f, 0}, std::make_shared<Material>(Color(0.5f, 0.5f, 0.5f), ShaderKind::Unlit), {20, 1, 20});
  const struct {
    Vector3 position;
    Color color;
  } cubes[] = {{{-2, 1, 0}, {1, 0, 0}}, {{0, 1, 2}, {0, 1, 0}}, {{2, 1, -1}, {0.2f, 0.4f, 1.0f}}};
  for (const auto& c : cubes) MakeCube(c.position, std::make_shared<Material>(c.color, ShaderKind::Unlit));
  Frames(1);
  Picture p = Capture();
  ASSERT_EQ(p.width, Screen::width());
  for (const auto& c : cubes) {
    Vector3 s = cam.WorldToScreenPoint(c.position);
    // A positive z means the point is in front of the camera; without that, x and y would name no
    // pixel worth reading.
    ASSERT_GT(s.z, 0.0f);
    EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(s.x), static_cast<int>(s.y)), Bytes(c.color)))
        << "cube at x " << c.position.x;
  }
  Vector3 ground = cam.WorldToScreenPoint({0, 0, -6});
  EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(ground.x), static_cast<int>(ground.y)), Bytes({0.5f, 0.5f, 0.5f})));
}

TEST_F(SceneRenderTest, CubesOfOneMaterialDrawAsOneInstancedBatch) {
  REQUIRE_GPU();
  MakeCamera({0, 50, -160}, {0, 50, 0});
  std::shared_ptr<Material> palette[8];
  for (int i = 0; i < 8; ++i) palette[i] = std::make_shared<Material>(Color(0.1f * i, 0.5f, 1.0f - 0.1f * i));
  std::vector<MeshRenderer*> cubes;
  {
    BuildScope scope;
    for (int i = 0; i < 10000; ++i) {
      // The cubes form a wall of 100 by 100, with x from -50 to 49 and y from 0 to 99. Cube 250
      // stands at (0, 2) with palette[2], and each of the eight materials serves 1250 cubes.
      cubes.push_back(&MakeCube({static_cast<float>(i % 100 - 50), static_cast<float>(i / 100), 0}, palette[i % 8]));
    }
  }
  Frames(1);
  // All cubes use one mesh, so the materials alone set the number of draws.
  EXPECT_EQ(Renderer::stats().meshDrawCalls, 8);
  EXPECT_EQ(Renderer::stats().instances, 10000);
  // A renderer's own copy leaves the shared batch.
  cubes[0]->material()->color = Color(1, 1, 1);
  Frames(1);
  // The other 1249 cubes of palette[0] still need their draw, so the copy adds a ninth and
  // replaces none.
  EXPECT_EQ(Renderer::stats().meshDrawCalls, 9);
}

TEST_F(SceneRenderTest, ChangingASharedMaterialRecoloursEveryCubeThatUsesIt) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  auto shared = std::make_shared<Material>(Color(1, 0, 0), ShaderKind::Unlit);
  MakeCube({-1.5f, 0, 0}, shared);
  MakeCube({1.5f, 0, 0}, shared);
  // The colour changes after both renderers were built, so it reaches them only if they hold the
  // material itself and not a copy.
  shared->color = Color(0, 0, 1);
  Frames(1);
  Picture p = Capture();
  for (float x : {-1.5f, 1.5f}) {
    Vector3 s = cam.WorldToScreenPoint({x, 0, 0});
    EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(s.x), static_cast<int>(s.y)), {0, 0, 255, 255}));
  }
}

TEST_F(SceneRenderTest, LitFacesTakeTheLightAndTheAmbient) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  RenderSettings::set_ambientLight(Color(0.2f, 0.2f, 0.2f));
  GameObject& sun = CreateGameObject("Sun");
  Light& light = sun.AddComponent<Light>();
  light.intensity = 0.5f;
  const Color base(0.8f, 0.6f, 0.4f);
  MakeCube({0, 0, 0}, std::make_shared<Material>(base, ShaderKind::Lit));
  // This is the centre of the face toward the camera, half a unit in front of the cube's centre.
  const Vector3 s = cam.WorldToScreenPoint({0, 0, -0.5f});
  const struct {
    Vector3 euler;  // the light's direction
    // The face looks along -z and the unturned light shines along +z, so it hits head on: 0.2 +
    // 0.5 = 0.7. Turned by 180 degrees it strikes from behind and adds nothing, leaving the
    // ambient 0.2. At 60 degrees the cosine halves it: 0.2 + 0.25 = 0.45.
    float lit;      // ambient + light on the face toward the camera
  } cases[] = {{{0, 0, 0}, 0.7f}, {{0, 180, 0}, 0.2f}, {{0, 60, 0}, 0.2f + 0.5f * 0.5f}};
  for (const auto& c : cases) {
    sun.transform().set_eulerAngles(c.euler);
    Frames(1);
    Picture p = Capture();
    // Near ignores alpha, so it does not matter whether the product scales it. In the first case
    // red is 0.8 * 0.7 = 0.56, or 143 as a byte.
    EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(s.x), static_cast<int>(s.y)), Bytes(base * c.lit)))
        << "light turned " << c.euler.y;
  }
}

TEST_F(SceneRenderTest, TheSkyFadesFromTheHorizonToTheTop) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 10});
  cam.clearFlags = CameraClearFlags::Skybox;
  cam.fieldOfView = 90;
  const Color top(0, 0, 1), horizon(1, 1, 1), bottom(0, 1, 0);
  RenderSettings::set_skybox(Material::GradientSky(top, horizon, bottom));
  Frames(1);
  Picture p = Capture();
  // The camera looks level along +z, so the horizon crosses the middle row.
  const int mid = Screen::height() / 2;
  EXPECT_TRUE(Picture::Near(p.At(Screen::width() / 2, mid), Bytes(horizon), 4));
  // At the top edge the view looks 45 degrees up: sin 45 of the way to the top colour.
  const Color up = LerpColor(horizon, top, std::sin(45 * mathf::kDeg2Rad));
  // The sine of 45 degrees is about 0.707, which leaves red and green at 0.293, or 75, with blue
  // at 255. Colour changes from row to row here, so the tolerance is wider than the default.
  EXPECT_TRUE(Picture::Near(p.At(Screen::width() / 2, Screen::height() - 1), Bytes(up), 6));
  const Color down = LerpColor(horizon, bottom, std::sin(45 * mathf::kDeg2Rad));
  EXPECT_TRUE(Picture::Near(p.At(Screen::width() / 2, 0), Bytes(down), 6));
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrderAndSkipLayersTheyDoNotSee) {
  REQUIRE_GPU();
  Camera& back = MakeCamera({0, 0, -10}, {0, 0, 0});
  back.backgroundColor = Color(0, 1, 0);
  MeshRenderer& hidden = MakeCube({0, 0, 0}, std::make_shared<Material>(Color(1, 0, 0), ShaderKind::Unlit), {3, 3, 3});
  hidden.gameObject().set_layer(8);
  // Clearing bit 8 hides that one layer and leaves the others visible.
  back.cullingMask = ~(1 << 8);
  Frames(1);
  Picture p = Capture();
  // (270, 480) is the middle of the 540 x 960 screen, where the cube would be if it were drawn.
  EXPECT_TRUE(Picture::Near(p.At(270, 480), {0, 255, 0, 255})) << "the cube's layer is not drawn";

  Camera& front = MakeCamera({0, 0, -10}, {0, 0, 0});
  // The higher depth makes this camera draw second. Drawn first, its cube would be wiped by the
  // other camera's solid clear.
  front.depth = 1;
  front.clearFlags = CameraClearFlags::Depth;  // draws over the first camera's picture
  front.cullingMask = 1 << 8;
  Frames(1);
  p = Capture();
  EXPECT_TRUE(Picture::Near(p.At(270, 480), {255, 0, 0, 255}));
  // The corner lies outside the cube, so green here shows that the second camera kept the first
  // one's colours.
  EXPECT_TRUE(Picture::Near(p.At(5, 5), {0, 255, 0, 255}));
}

TEST_F(SceneRenderTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  REQUIRE_GPU();
  MakeCamera({0, 0, -10}, {0, 0, 0});
  MeshRenderer& cube = MakeCube({0, 0, 0}, std::make_shared<Material>(Color(1, 0, 0), ShaderKind::Unlit), {3, 3, 3});
  cube.set_enabled(false);
  Frames(1);
  EXPECT_TRUE(Picture::Near(Capture().At(270, 480), {0, 0, 0, 255}));
  // The renderer is switched on again before its object is switched off, so each frame tests one
  // switch alone.
  cube.set_enabled(true);
  cube.gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(Picture::Near(Capture().At(270, 480), {0, 0, 0, 255}));
  cube.gameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(Picture::Near(Capture().At(270, 480), {255, 0, 0, 255}));
}

TEST_F(SceneRenderTest, LinesAndParticlesShowWhereTheyAre) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  LineRenderer& line = CreateGameObject("Aim").AddComponent<LineRenderer>();
  line.SetPositions({{-2, 2, 0}, {2, 2, 0}});
  line.startWidth = line.endWidth = 0.3f;
  line.startColor = line.endColor = Color(0, 1, 1);

  GameObject& fx = CreateGameObject("Burst");
  fx.transform().set_position({0, -2, 0});
  ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 1.0f;
  // Both colours are the same, so the particle has one known colour.
  ps.main.startColor = ps.main.startColorMax = Color(1, 0.5f, 0);
  ps.emission.rateOverTime = 0.0f;
  // Nothing calls Play, so the single particle appears only because a new system starts by itself.
  ps.emission.bursts = {{0.0f, 1, 1, 1, 0.01f}};
  ps.shape.shapeType = ParticleShape::Point;
  ps.renderer.sharedMaterial = std::make_shared<Material>(Color::White(), ShaderKind::UnlitTransparent);
  Frames(1);
  Picture p = Capture();
  // The point lies between the line's two ends, so it tests the stretch joining them and not an
  // end point.
  Vector3 onLine = cam.WorldToScreenPoint({0.5f, 2, 0});
  EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(onLine.x), static_cast<int>(onLine.y)), {0, 255, 255, 255}));
  Vector3 atBurst = cam.WorldToScreenPoint({0, -2, 0});
  EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(atBurst.x), static_cast<int>(atBurst.y)), {255, 128, 0, 255}));
  // One draw is for the line and one for the particles.
  EXPECT_EQ(Renderer::stats().dynamicDrawCalls, 2);
}

TEST_F(SceneRenderTest, TrianglesNamingMissingVerticesAreLoggedAndLeftOut) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Broken Quad";
  mesh->set_vertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->set_triangles({0, 1, 2, 0, 2, 9});
  CreateGameObject("Broken").AddComponent<MeshRenderer>(mesh,
                                                        std::make_shared<Material>(Color(1, 1, 0), ShaderKind::Unlit));
  SetLogCapture(true);
  Frames(1);
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("Broken Quad"), std::string::npos) << log;
  Picture p = Capture();
  Vector3 inKept = cam.WorldToScreenPoint({-0.5f, 0.5f, 0});
  EXPECT_TRUE(Picture::Near(p.At(static_cast<int>(inKept.x), static_cast<int>(inKept.y)), {255, 255, 0, 255}));
}

TEST_F(SceneRenderTest, ScreenshotsArePngsOfTheLastFrame) {
  REQUIRE_GPU();
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam.backgroundColor = Color(0.2f, 0.4f, 0.6f);
  Frames(1);
  // The test does not create this folder, so the capture has to.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vz_render_test" / "shot.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file.string()));
  int w = 0, h = 0, n = 0;
  // The final 4 asks stb_image for RGBA whatever the file stores. The first four bytes are then
  // the top-left pixel, which is plain background in this empty scene.
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, Screen::width());
  EXPECT_EQ(h, Screen::height());
  EXPECT_TRUE(Picture::Near({data[0], data[1], data[2], data[3]}, Bytes(cam.backgroundColor)));
  EXPECT_EQ(data[3], 255);
  stbi_image_free(data);
  std::filesystem::remove_all(file.parent_path());

  SetLogCapture(true);
  // No directory can be created under /proc, so the save fails even for a privileged user.
  EXPECT_FALSE(Renderer::SaveScreenshot("/proc/no/such/dir/shot.png"));
  EXPECT_NE(TakeCapturedLog().find("shot.png"), std::string::npos);
  SetLogCapture(false);
}

}  // namespace
}  // namespace vz
