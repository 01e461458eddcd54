/*
 * Checks that ray casts and sphere overlaps report the right colliders. Every test starts from the
 * same row along z, a trigger sphere in front of three boxes, so the answer depends on distance,
 * layer mask and whether triggers count. No test calls Steps, so a query has to see the transforms
 * and active flags as they stand at that moment.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace vz::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    BuildScope scope;
    for (int i = 0; i < 3; ++i) {  // boxes at z = 2, 4, 6 on layers 0, 1, 2
      GameObject& b = Make("Box" + std::to_string(i), Vector3(0, 0, 2.0f * static_cast<float>(i + 1)));
      b.set_layer(i);
      AddBox(b);
    }
    // Spans z 0.7 to 1.3, ahead of Box0's near face at 1.5, so a ray along +z meets it first
    // unless triggers are left out.
    GameObject& t = Make("Trigger", Vector3(0, 0, 1));
    AddSphere(t, 0.3f).set_isTrigger(true);
  }
};

TEST_F(QueryTest, ARayHitsTheNearestColliderInTheMask) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit, 100, Physics::kAllLayers, false));
  EXPECT_EQ(hit.collider->gameObject().name(), "Box0");
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Trigger");
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit, 100, 1 << 2));
  EXPECT_EQ(hit.collider->gameObject().name(), "Box2");
  // From z = -5 a length of 5.5 ends at z = 0.5, and the sphere begins at 0.7.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), 5.5f));  // too short for the trigger
}

TEST_F(QueryTest, ARayMissesInactiveObjectsAndSeesMovedOnes) {
  GameObject::Find("Box0")->SetActive(false);
  GameObject::Find("Trigger")->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Box1");
  GameObject::Find("Box2")->transform().set_position(Vector3(0, 0, 0));  // moved this frame
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Box2");
}

TEST_F(QueryTest, OverlapSphereFindsWhatItTouches) {
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    // Sorted so that the comparison does not depend on the order in which colliders are found.
    std::sort(out.begin(), out.end());
    return out;
  };
  // Reaches from z 2.4 to 3.6, just past Box0's far face at 2.5 and Box1's near face at 3.5.
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3), 0.6f)), (std::vector<std::string>{"Box0", "Box1"}));
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3), 0.6f, 1 << 1)), (std::vector<std::string>{"Box1"}));
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 1), 0.1f)), (std::vector<std::string>{"Trigger"}));
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 1), 0.1f, Physics::kAllLayers, false).empty());
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(5, 0, 0), 1.0f).empty());
}

TEST_F(QueryTest, OverlapSphereNamesTheChildColliderOfACompound) {
  GameObject* arm;
  {
    BuildScope scope;
    GameObject& body = Make("Body", Vector3(10, 0, 0));
    AddBox(body, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(body).set_useGravity(false);
    arm = &Make("Arm", Vector3(12, 0, 0), &body.transform());
    AddBox(*arm, Vector3(0.5f, 0.5f, 0.5f));
  }
  // The arm has no body of its own, yet the result must be its collider and not the one on the
  // parent that carries the body.
  std::vector<Collider*> found = Physics::OverlapSphere(Vector3(12, 0, 0), 0.3f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(&found[0]->gameObject(), arm);
}

}  // namespace
}  // namespace vz::test
