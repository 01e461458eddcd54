/*
 * Checks how transforms combine with their parents, the rotation conventions, and the tracking of
 * moved transforms. Poses are set through local or world setters and read back through the other
 * kind, so the tests cover the conversion both ways. Changes reach children through hasChanged and
 * version, and watched transforms also enter a shared list that TakeMoved hands over and empties.
 */
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class Transforms : public test_support::EngineTest {};

TEST_F(Transforms, ChildWorldPoseComposesParentPositionRotationAndScale) {
  GameObject& parent = CreateGameObject("parent");
  parent.transform().set_position({1, 2, 3});
  parent.transform().set_rotation(quat::Euler(0, 90, 0));
  parent.transform().set_localScale({2, 2, 2});
  GameObject& child = CreateGameObject("child", &parent.transform());
  // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
  // (2, 0, 0) and lands at (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
  child.transform().set_localPosition({0, 0, 1});
  // Yaw 90 turns +z into +x (left-handed: x right, z forward).
  ExpectNear(child.transform().position(), {3, 2, 3});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
  GameObject& a = CreateGameObject("a");
  a.transform().set_position({5, 0, 0});
  GameObject& b = CreateGameObject("b");
  b.transform().set_position({1, 1, 1});
  // With true the world position stays and the local one is recomputed: 1 - 5 = -4 on x. With
  // false, below, the local one stays and the world one moves: 5 + 1 = 6.
  b.transform().SetParent(&a.transform(), true);
  ExpectNear(b.transform().position(), {1, 1, 1});
  ExpectNear(b.transform().localPosition(), {-4, 1, 1});

  GameObject& c = CreateGameObject("c");
  c.transform().set_position({1, 1, 1});
  c.transform().SetParent(&a.transform(), false);
  ExpectNear(c.transform().localPosition(), {1, 1, 1});
  ExpectNear(c.transform().position(), {6, 1, 1});
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
  Quaternion q = quat::Euler(30, 45, 60);
  // In a quaternion product the rightmost factor acts first, so this reads as z, then x, then y.
  Quaternion expected =
      quat::AngleAxis(45, vec3::kUp) * quat::AngleAxis(30, vec3::kRight) * quat::AngleAxis(60, vec3::kForward);
  EXPECT_LT(quat::Angle(q, expected), 1e-3f);
  Vector3 back = quat::ToEuler(q);
  ExpectNear(back, {30, 45, 60}, 1e-2f);
}

TEST_F(Transforms, LookRotationPointsForwardWithUp) {
  Quaternion q = quat::LookRotation({1, 0, 0});
  ExpectNear(q * vec3::kForward, {1, 0, 0});
  ExpectNear(q * vec3::kUp, {0, 1, 0});
  // A zero direction has no heading, so the result is the identity instead of a rotation full of
  // NaN.
  EXPECT_LT(quat::Angle(quat::LookRotation({0, 0, 0}), quat::Identity()), 1e-3f);
}

TEST_F(Transforms, MovingAParentMarksChildrenChanged) {
  GameObject& a = CreateGameObject("a");
  GameObject& b = CreateGameObject("b", &a.transform());
  // Cleared by hand, since creating and parenting b may already have set it; after this only the
  // parent's move can set it.
  b.transform().hasChanged = false;
  auto v = b.transform().version();
  a.transform().set_position({0, 1, 0});
  EXPECT_TRUE(b.transform().hasChanged);
  EXPECT_GT(b.transform().version(), v);
  ExpectNear(b.transform().position(), {0, 1, 0});
}

// The moved list is what the physics step visits instead of every transform it follows: a
// move it misses is a body that never follows its transform.
TEST_F(Transforms, WatchedTransformsListThemselvesOnceWhenTheyOrAnAncestorMove) {
  std::vector<Transform*> moved;
  // The list is shared by all transforms, so entries left from earlier are taken out before the
  // test makes its own.
  Transform::TakeMoved(moved);
  GameObject& pool = CreateGameObject("pool");
  Transform& a = CreateGameObject("a", &pool.transform()).transform();
  Transform& b = CreateGameObject("b", &a).transform();
  Transform& unwatched = CreateGameObject("c", &pool.transform()).transform();
  // A slot of 0 or more makes a transform watched, and -1 ends that. The third child gets no slot,
  // so its move below must not be listed.
  a.set_watchSlot(0);
  b.set_watchSlot(1);

  // This one move lists both a and b, as descendants of the pool. The move of a that follows must
  // not list either of them a second time.
  pool.transform().set_position({0, 1, 0});
  a.set_localPosition({1, 0, 0});
  unwatched.set_localPosition({2, 0, 0});
  Transform::TakeMoved(moved);
  EXPECT_EQ(moved, (std::vector<Transform*>{&a, &b}));

  Transform::TakeMoved(moved);
  EXPECT_TRUE(moved.empty()) << "the list starts afresh once taken";

  b.ListMoved();
  a.set_localScale({2, 2, 2});
  // b leaves the list by losing its slot and a by being destroyed. An entry left behind would hand
  // the caller a pointer to a transform that no longer exists.
  b.set_watchSlot(-1);
  b.set_localPosition({0, 1, 0});
  World::DestroyNow(a.gameObject());  // b with it
  Transform::TakeMoved(moved);
  EXPECT_TRUE(moved.empty()) << "destroyed transforms leave the list";

  Transform& d = CreateGameObject("d").transform();
  d.set_watchSlot(2);
  // ListMoved enters d without a move; the real move after it must not add a second entry.
  d.ListMoved();
  d.set_localPosition({0, 0, 1});
  Transform::TakeMoved(moved);
  EXPECT_EQ(moved, (std::vector<Transform*>{&d}));
}

TEST(MathHelpers, EngineConventions) {
  EXPECT_EQ(mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // A step never overshoots: 9 + 3 would be 12, so the result stops at the target, 10.
  EXPECT_EQ(mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_TRUE(mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(mathf::Approximately(1.0f, 1.001f));
  EXPECT_EQ(mathf::Clamp(5, 0, 3), 3);
  // A zero vector has no length to divide by and comes back as zero.
  EXPECT_EQ(vec3::Normalize({0, 0, 0}), vec3::kZero);
  ExpectNear(vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
}

}  // namespace
