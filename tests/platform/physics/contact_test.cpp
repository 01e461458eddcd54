#include <algorithm>

#include "physics_fixture.h"

namespace vz::test {
namespace {

class ContactTest : public PhysicsTest {
 protected:
  // A static 10 x 1 x 10 floor whose top is at y = 0.
  GameObject& Floor(int layer = 0) {
    GameObject& floor = Make("Floor", Vector3(0, -0.5f, 0));
    floor.set_layer(layer);
    // The floor gets a collider but no body, which is what makes it static.
    AddBox(floor, Vector3(10, 1, 10));
    return floor;
  }
  // AddBox without a size gives a unit cube, so a box made at y = 0.5 already rests on the floor
  // and a higher one has to fall first.
  GameObject& FallingBox(const std::string& name, const Vector3& at) {
    GameObject& box = Make(name, at);
    AddBox(box);
    AddBody(box);
    return box;
  }
};

TEST_F(ContactTest, FallingBodyStartsStaysAndEndsContactWithTheFloor) {
  GameObject* box;
  Recorder* log;
  {
    BuildScope scope;
    Floor();
    box = &FallingBox("Box", Vector3(0, 3, 0));
    log = &box->AddComponent<Recorder>();
  }
  Steps(60);
  ASSERT_EQ(log->Count("enter", "Floor"), 1);
  EXPECT_EQ(log->Kinds().front(), "enter");
  EXPECT_GT(log->Count("stay", "Floor"), 10);
  EXPECT_EQ(log->Count("exit"), 0);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);

  ASSERT_FALSE(log->enterContacts.empty());
  for (const ContactPoint& p : log->enterContacts) {
    EXPECT_NEAR(p.point.y, 0.0f, 0.1f);    // midway through the first step's overlap
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the floor toward the box
    EXPECT_LE(std::fabs(p.point.x), 0.51f);
    EXPECT_LE(std::fabs(p.point.z), 0.51f);
  }
  // The box's underside falls 2.5 m and lands at about 7 m/s. The velocity is that of the other
  // object as seen from the receiver, hence positive.
  EXPECT_GT(log->enterRelativeVelocity.y, 5.0f);  // the floor rushes up at the box

  // Lifted off the floor: the contact ends once, after the stays.
  box->transform().set_position(Vector3(0, 5, 0));
  Steps(2);
  EXPECT_EQ(log->Count("exit", "Floor"), 1);
  std::vector<std::string> kinds = log->Kinds();
  EXPECT_EQ(kinds.back(), "exit");
  // Apart from the one enter and the one exit, the list may hold nothing but stays.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "stay"), static_cast<long>(kinds.size()) - 2);
}

TEST_F(ContactTest, StaysComeEveryStepWhileAwakeAndStopWhenTheBodySleeps) {
  GameObject* box;
  Recorder* log;
  {
    BuildScope scope;
    Floor();
    box = &FallingBox("Box", Vector3(0, 0.5f, 0));
    log = &box->AddComponent<Recorder>();
  }
  Steps(10);
  EXPECT_EQ(log->Count("enter"), 1);
  EXPECT_EQ(log->Count("stay"), 9);  // one per step after the first
  // These 5 s at rest are long enough for the body to fall asleep.
  Steps(250);
  auto* rb = box->GetComponent<Rigidbody>();
  ASSERT_TRUE(rb->IsSleeping());
  int stays = log->Count("stay");
  Steps(20);
  EXPECT_EQ(log->Count("stay"), stays);
  EXPECT_EQ(log->Count("exit"), 0);  // asleep, still touching
  rb->WakeUp();
  Steps(1);
  // Waking resumes the stays of the same contact; it does not begin a new one.
  EXPECT_EQ(log->Count("stay"), stays + 1);
}

// Pairs nobody listens to are passed over; a receiver that comes later must still be told.
TEST_F(ContactTest, AReceiverAddedToASilentPairIsToldFromTheNextStep) {
  for (bool onChild : {false, true}) {
    World::Reset();
    GameObject* body;
    {
      BuildScope scope;
      Floor();
      body = &Make("Body", Vector3(0, 0.5f, 0));
      AddBody(*body);
      GameObject& foot = onChild ? Make("Foot", Vector3(0, 0.5f, 0), &body->transform()) : *body;
      AddBox(foot);
    }
    Steps(5);  // touching, and nobody told
    Recorder& log = body->AddComponent<Recorder>();
    Steps(1);
    EXPECT_EQ(log.Count("stay", "Floor"), 1) << (onChild ? "the collider on a child" : "the body's own collider");
  }
}

TEST_F(ContactTest, BothSidesAndTheBodyOfACompoundChildAreTold) {
  Recorder *floorLog, *bodyLog, *childLog;
  {
    BuildScope scope;
    floorLog = &Floor().AddComponent<Recorder>();
    GameObject& body = Make("Body", Vector3(0, 2, 0));
    // Body has no collider of its own. The boxes of Foot and Head belong to it as its children,
    // and only Foot is low enough to reach the floor.
    AddBody(body);
    bodyLog = &body.AddComponent<Recorder>();
    GameObject& foot = Make("Foot", Vector3(0, 1.5f, 0), &body.transform());
    AddBox(foot, Vector3(0.5f, 0.5f, 0.5f));
    childLog = &foot.AddComponent<Recorder>();
    AddBox(Make("Head", Vector3(0, 2.5f, 0), &body.transform()), Vector3(0.5f, 0.5f, 0.5f));
  }
  Steps(60);
  EXPECT_EQ(floorLog->Count("enter", "Foot"), 1);  // the other side is the collider's object
  EXPECT_EQ(childLog->Count("enter", "Floor"), 1);
  // One touch is told to the collider's own object and also to the object that holds the body.
  EXPECT_EQ(bodyLog->Count("enter", "Floor"), 1);
  ASSERT_FALSE(floorLog->enterContacts.empty());
  // The normal points toward the receiver: up for a box on the floor, down when the floor is the
  // one told.
  EXPECT_NEAR(floorLog->enterContacts[0].normal.y, -1.0f, 1e-3f);  // from the foot toward the floor
  EXPECT_LE(std::fabs(floorLog->enterContacts[0].point.x), 0.26f);
}

TEST_F(ContactTest, PairsAreDeliveredInCreationOrderOfTheirColliders) {
  std::vector<std::string> journal;
  {
    BuildScope scope;
    Floor().AddComponent<Journal>().out = &journal;
    // Created in the order C, A, B; all land in the same step.
    for (const char* name : {"C", "A", "B"}) {
      // From left to right the boxes stand A, B, C, which differs from the creation order, so
      // sorting by position or by name would give another journal.
      float x = name[0] == 'A' ? -2.0f : name[0] == 'B' ? 0.0f : 2.0f;
      FallingBox(name, Vector3(x, 1.0f, 0)).AddComponent<Journal>().out = &journal;
    }
  }
  Steps(30);
  // Pairs follow the creation order of the boxes, and within each pair the floor, created first,
  // is told first.
  std::vector<std::string> expected = {"Floor enter C", "C enter Floor", "Floor enter A",
                                       "A enter Floor", "Floor enter B", "B enter Floor"};
  EXPECT_EQ(journal, expected);
}

// Deactivates another object from its first contact notification.
class Deactivator : public Component {
 public:
  GameObject* target = nullptr;
  void OnCollisionEnter(const Collision&) override {
    if (target) target->SetActive(false);
    // Clearing the target makes this happen once, so the object can be activated again later
    // without being switched off by the next contact.
    target = nullptr;
  }
};

TEST_F(ContactTest, AnObjectDeactivatedDuringDeliveryGetsNoFurtherNotifications) {
  GameObject *a, *b;
  Recorder* bLog;
  {
    BuildScope scope;
    Floor();
    a = &FallingBox("A", Vector3(-2, 1, 0));
    b = &FallingBox("B", Vector3(2, 1, 0));
    // A is created before B, so its contact with the floor is delivered first and B is already
    // inactive when its own turn comes in the same step.
    a->AddComponent<Deactivator>().target = b;
    bLog = &b->AddComponent<Recorder>();
  }
  Steps(30);
  EXPECT_TRUE(bLog->lines.empty());
  b->SetActive(true);
  Steps(30);
  EXPECT_EQ(bLog->Count("enter", "Floor"), 1);  // a fresh contact, once it lands again
}

// Passes an object to Destroy from its first contact notification.
class Destroyer : public Component {
 public:
  GameObject* target = nullptr;
  void OnCollisionEnter(const Collision&) override {
    // Destroy does not remove the object on the spot, so delivery has to check for the request
    // itself and not just for a missing object.
    if (target) Destroy(target);
    target = nullptr;
  }
};

struct DestroyCase {
  const char* name;
  bool colliderOnChild;  // the receivers sit on a child collider; the body's object is destroyed
};

class DestroyDuringDeliveryTest : public ContactTest, public ::testing::WithParamInterface<DestroyCase> {};

// The crate lands on two pads in the same step: two enters in one delivery for its side.
TEST_P(DestroyDuringDeliveryTest, AnObjectPassedToDestroyIsToldNothingMore) {
  std::vector<std::string> journal;
  {
    BuildScope scope;
    AddBox(Make("PadA", Vector3(-1, -0.5f, 0))).gameObject().AddComponent<Journal>().out = &journal;
    AddBox(Make("PadB", Vector3(1, -0.5f, 0))).gameObject().AddComponent<Journal>().out = &journal;
    GameObject& crate = Make("Crate", Vector3(0, 0.3f, 0));
    GameObject& receiver = GetParam().colliderOnChild ? Make("Foot", Vector3(0, 0.3f, 0), &crate.transform()) : crate;
    // The box spans x from -1.5 to 1.5 and covers both pads. Its underside starts at 0.05, level
    // with both tops at 0, so the two touches begin together.
    AddBox(receiver, Vector3(3, 0.5f, 1));
    AddBody(crate);
    receiver.AddComponent<Journal>().out = &journal;
    receiver.AddComponent<Destroyer>().target = &crate;
  }
  Steps(10);
  std::string self = GetParam().colliderOnChild ? "Foot" : "Crate";
  // The crate's side asks for its own destruction on touching PadA, so "enter PadB" is absent from
  // its entries.
  std::vector<std::string> expected = {"PadA enter " + self, self + " enter PadA", "PadB enter " + self};
  EXPECT_EQ(journal, expected);  // the other side still hears of the second touch
  // Once the steps are over the object is really gone and can no longer be found by name.
  EXPECT_EQ(GameObject::Find("Crate"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Receivers, DestroyDuringDeliveryTest,
                         ::testing::Values(DestroyCase{"OnTheBody", false}, DestroyCase{"OnAChildCollider", true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct LayerCase {
  const char* name;
  bool byMatrixChange;  // else by moving the box to an excluded layer
};

class LayerTest : public ContactTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, ContactEndsWhenTheMatrixExcludesTheLayersFromTheNextStep) {
  GameObject* box;
  Recorder* log;
  {
    BuildScope scope;
    Floor(8);
    box = &FallingBox("Box", Vector3(0, 0.5f, 0));
    log = &box->AddComponent<Recorder>();
  }
  // Excluded from the start, but without effect until a box is on layer 9; this one begins on
  // layer 0. One case then moves the box to 9, the other excludes layer 0 as well.
  Physics::IgnoreLayerCollision(8, 9);
  Steps(10);
  ASSERT_EQ(log->Count("enter"), 1);
  if (GetParam().byMatrixChange) {
    Physics::IgnoreLayerCollision(8, 0);
  } else {
    box->set_layer(9);
  }
  Steps(1);
  EXPECT_EQ(log->Count("exit", "Floor"), 1);
  Steps(30);
  // 30 steps are 0.6 s of free fall, about 1.8 m, which takes the box from 0.5 to below -1.
  EXPECT_LT(box->transform().position().y, -1.0f);  // fell through the floor
  EXPECT_EQ(log->Count("enter"), 1);
}

TEST_P(LayerTest, ContactStartsWhenTheLayersAreAllowedAgain) {
  GameObject* box;
  Recorder* log;
  {
    BuildScope scope;
    GameObject& floor = Floor(8);
    // Scaled to 4 units about y = -0.5, the floor reaches from -2.5 to 1.5 and encloses the box at
    // 0.
    floor.transform().set_localScale(Vector3(1, 4, 1));  // a thick floor: the box is inside
    box = &FallingBox("Box", Vector3(0, 0, 0));
    // Without gravity the box stays inside the floor while the layers ignore each other, ready to
    // touch once they no longer do.
    box->GetComponent<Rigidbody>()->set_useGravity(false);
    box->set_layer(GetParam().byMatrixChange ? 0 : 9);
    log = &box->AddComponent<Recorder>();
  }
  Physics::IgnoreLayerCollision(8, 9);
  Physics::IgnoreLayerCollision(8, 0);
  Steps(5);
  ASSERT_TRUE(log->lines.empty());
  if (GetParam().byMatrixChange) {
    // The false argument lifts the exclusion again. The other case moves the box to layer 1, which
    // was never excluded from 8.
    Physics::IgnoreLayerCollision(8, 0, false);
  } else {
    box->set_layer(1);
  }
  Steps(1);
  EXPECT_EQ(log->Count("enter", "Floor"), 1);
}

// The floor's layer changes while its collider is off (nothing is told then): coming back,
// it meets what its new layer meets.
TEST_F(ContactTest, ALayerChangedWhileTheColliderIsOffHoldsWhenItComesBack) {
  GameObject* floor;
  Recorder* log;
  {
    BuildScope scope;
    floor = &Floor(8);
    floor->transform().set_localScale(Vector3(1, 4, 1));  // a thick floor: the box is inside
    GameObject& box = FallingBox("Box", Vector3(0, 0, 0));
    box.GetComponent<Rigidbody>()->set_useGravity(false);
    box.set_layer(9);
    log = &box.AddComponent<Recorder>();
  }
  Physics::IgnoreLayerCollision(8, 9);
  Steps(5);
  ASSERT_TRUE(log->lines.empty());
  Collider& collider = *floor->GetComponent<Collider>();
  collider.set_enabled(false);
  Steps(1);
  floor->set_layer(1);
  collider.set_enabled(true);
  Steps(1);
  EXPECT_EQ(log->Count("enter", "Floor"), 1);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerTest,
                         ::testing::Values(LayerCase{"LayerChange", false}, LayerCase{"MatrixChange", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ContactTest, KinematicAndStaticBodiesDoNotCollideWithEachOther) {
  Recorder* log;
  GameObject* kinematic;
  {
    BuildScope scope;
    Floor();
    // At y = 0.4 the box reaches 0.1 into the floor, and the other kinematic box overlaps it by
    // half, so silence here is not for lack of overlap.
    kinematic = &Make("Kinematic", Vector3(0, 0.4f, 0));
    AddBox(*kinematic);
    AddBody(*kinematic, 1, true);
    log = &kinematic->AddComponent<Recorder>();
    GameObject& other = Make("OtherKinematic", Vector3(0.5f, 0.4f, 0));
    AddBox(other);
    AddBody(other, 1, true);
  }
  Steps(10);
  EXPECT_TRUE(log->lines.empty());
  EXPECT_FLOAT_EQ(kinematic->transform().position().y, 0.4f);
  // Turned dynamic, it is pushed out of the floor and touches it.
  kinematic->GetComponent<Rigidbody>()->set_isKinematic(false);
  Steps(5);
  EXPECT_EQ(log->Count("enter", "Floor"), 1);
  // The other box is still kinematic, yet it reports a touch now: one dynamic body in the pair is
  // enough.
  EXPECT_EQ(log->Count("enter", "OtherKinematic"), 1);
}

TEST_F(ContactTest, DestroyingAColliderEndsItsContactsWithoutExit) {
  GameObject* box;
  Recorder* log;
  Collider* floorCollider;
  {
    BuildScope scope;
    floorCollider = Floor().GetComponent<Collider>();
    box = &FallingBox("Box", Vector3(0, 0.5f, 0));
    log = &box->AddComponent<Recorder>();
  }
  Steps(5);
  ASSERT_EQ(log->Count("enter"), 1);
  // Only the collider goes; the floor object stays. The box is told of no exit but does lose its
  // support.
  Destroy(floorCollider);
  Steps(30);
  EXPECT_EQ(log->Count("exit"), 0);
  EXPECT_LT(box->transform().position().y, -1.0f);
}

TEST_F(ContactTest, CollisionDetectionOffLetsTheBodyFallThrough) {
  GameObject* box;
  Recorder* log;
  {
    BuildScope scope;
    Floor();
    box = &FallingBox("Box", Vector3(0, 0.5f, 0));
    log = &box->AddComponent<Recorder>();
  }
  Steps(5);
  box->GetComponent<Rigidbody>()->set_detectCollisions(false);
  Steps(30);
  // Unlike destroying a collider, switching detection off ends the contact with one exit.
  EXPECT_EQ(log->Count("exit"), 1);
  EXPECT_LT(box->transform().position().y, -1.0f);
  box->transform().set_position(Vector3(0, 1, 0));
  // The fall has built up speed; clearing it lets the second drop start from rest at the new
  // height.
  box->GetComponent<Rigidbody>()->set_velocity(Vector3(0, 0, 0));
  box->GetComponent<Rigidbody>()->set_detectCollisions(true);
  Steps(30);
  // With detection back on the box lands again and rests with its centre half a unit above the
  // floor.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace vz::test
