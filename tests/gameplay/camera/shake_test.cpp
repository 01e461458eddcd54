// The hit shake: one impulse per call along the given velocity, felt by the main camera
// and gone when its envelope ends.
#include <string>

#include "camera_world.h"

using namespace vz;

namespace camera_test {
namespace {

class CameraShake : public CameraWorld {};

TEST_F(CameraShake, EachShakeGeneratesOneImpulseWithItsVelocity) {
  Frames(1);
  manager->Shake(2, 2, 0);
  manager->Shake(2, 2, 0);
  EXPECT_EQ(impulse->generatedCount(), 2);
  EXPECT_EQ(impulse->defaultVelocity, Vector3(2, 2, 0));
  ASSERT_EQ(Impulses::Active().size(), 2u);
  for (const Impulse& i : Impulses::Active()) EXPECT_EQ(i.velocity, Vector3(2, 2, 0) * impulse->amplitudeGain);
}

TEST_F(CameraShake, TheMainCameraShakesAlongTheVelocityAndComesToRest) {
  Frames(1);
  manager->Shake(0.1f, 0.1f, 0);
  Frames(3);
  Vector3 offset = brain->transform().position() - brain->pose().position;
  EXPECT_GT(vec3::Magnitude(offset), 1e-4f);
  EXPECT_NEAR(offset.x, offset.y, 1e-6f);  // along (s, s, 0)
  EXPECT_FLOAT_EQ(offset.z, 0.0f);
  Seconds(impulse->envelope.length() + 0.05f);
  EXPECT_EQ(brain->transform().position(), brain->pose().position);
}

TEST_F(CameraShake, WithoutAnImpulseSourceAShakeIsLoggedOnceAndDoesNothing) {
  manager->impulseSource = nullptr;
  manager->Shake(1, 1, 0);
  manager->Shake(1, 1, 0);
  EXPECT_TRUE(Impulses::Active().empty());
  std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("impulseSource"), std::string::npos);
  EXPECT_EQ(log.find("impulseSource"), log.rfind("impulseSource"));
}

}  // namespace
}  // namespace camera_test
