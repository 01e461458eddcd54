// The cameras' follow target keeps its height and a depth of 0 while its x follows its
// parent.
#include "camera_world.h"
#include "gameplay/camera/FOrCamFOllow.h"

using namespace vz;

namespace camera_test {
namespace {

class CameraFollowTarget : public CameraWorld {};

TEST_F(CameraFollowTarget, HoldsItsHeightAndDepthWhileItsXFollowsTheParent) {
  GameObject& hero = CreateGameObject("hero");
  hero.transform().set_position(Vector3(2, 5, 3));
  GameObject& target = CreateGameObject("target", &hero.transform());
  target.transform().set_localPosition(Vector3(1, 0, 0));
  target.AddComponent<FOrCamFOllow>().y = 4.0f;
  Frames(1);
  EXPECT_EQ(target.transform().position(), Vector3(3, 4, 0));
  hero.transform().set_position(Vector3(10, -6, 7));
  Frames(1);
  EXPECT_EQ(target.transform().position(), Vector3(11, 4, 0));
}

}  // namespace
}  // namespace camera_test
