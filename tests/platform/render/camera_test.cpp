// The camera's mapping between the world and the screen: pixels with the origin at the
// lower left, z the distance in front; the left-handed frame puts +x on the right.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/support/engine_fixture.h"

namespace vz {
namespace {

class CameraTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(540, 960);
  }

  Camera& MakeCamera(const Vector3& position, const Vector3& euler, std::string tag = "Untagged") {
    GameObject& go = CreateGameObject("Camera");
    go.set_tag(std::move(tag));
    go.transform().set_position(position);
    go.transform().set_eulerAngles(euler);
    return go.AddComponent<Camera>();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PerspectiveMapsTheFrustumOntoTheScreen) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  const float halfHeight = 10.0f * std::tan(30.0f * mathf::kDeg2Rad);  // fieldOfView 60
  const float halfWidth = halfHeight * 540.0f / 960.0f;
  const struct {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 10}, {270, 480, 10}},                 // straight ahead: the centre
      {{0, halfHeight, 10}, {270, 960, 10}},        // top edge
      {{0, -halfHeight, 10}, {270, 0, 10}},         // bottom edge: y = 0
      {{halfWidth, 0, 10}, {540, 480, 10}},         // +x is on the right
      {{-halfWidth, -halfHeight, 10}, {0, 0, 10}},  // lower-left corner
      {{0, halfHeight * 2, 20}, {270, 960, 20}},    // twice as far, twice as high
  };
  for (const auto& c : cases) ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 0.01f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForAnyPose) {
  Camera& cam = MakeCamera({3, 8, -12}, {25, -40, 10});
  cam.fieldOfView = 45;
  for (const Vector3& p : {Vector3(0, 0, 0), Vector3(4, 2, 7), Vector3(-6, 9, -3)}) {
    Vector3 s = cam.WorldToScreenPoint(p);
    ExpectNear(cam.ScreenToWorldPoint(s), p, 1e-3f);
    Ray ray = cam.ScreenPointToRay(s);
    // The ray from the screen point passes through the world point.
    Vector3 toPoint = p - ray.origin;
    ExpectNear(ray.GetPoint(vec3::Magnitude(toPoint)), p, 1e-3f);
  }
}

TEST_F(CameraTest, OrthographicMapsItsSizeToTheScreenHeight) {
  Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam.orthographic = true;
  cam.orthographicSize = 5;
  ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {270, 960, 10}, 0.01f);
  ExpectNear(cam.WorldToScreenPoint({0, -5, 30}), {270, 0, 40}, 0.01f);
  ExpectNear(cam.ScreenToWorldPoint({540, 480, 10}), {5.0f * 540 / 960, 0, 0}, 1e-4f);
}

TEST_F(CameraTest, TheScreenSizeSetsTheMapping) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  Screen::SetSize(1080, 1920);
  ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {540, 960, 5}, 0.01f);
  EXPECT_EQ(cam.pixelWidth(), 1080);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
  Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 0}, "MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.set_enabled(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreInDepthOrder) {
  Camera& a = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera& b = MakeCamera({0, 0, 0}, {0, 0, 0});
  a.depth = 2;
  b.depth = -1;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &a}));
}

}  // namespace
}  // namespace vz
