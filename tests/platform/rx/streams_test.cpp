#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/rx/contact_streams.h"
#include "platform/rx/frame_streams.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace vz::rx {
namespace {

// Frames of one fixed step each, unless a test says otherwise.
class StreamsTest : public test_support::EngineFixture<50> {};

// Listens to its own object's contacts through the streams, the way game components do.
class ContactWatcher : public Component {
 public:
  std::vector<std::string> seen;
  void Start() override {
    CollisionEnters(*this).Subscribe([this](const Collision& c) { seen.push_back("enter " + c.gameObject->name()); });
    // A resting contact can report a stay on every step; First lets one through and ends. The bool
    // prints as 1 when the collision carries at least one contact point.
    CollisionStays(*this).First().Subscribe([this](const Collision& c) {
      seen.push_back("first stay " + c.gameObject->name() + " " + std::to_string(c.contactCount() > 0));
    });
    CollisionExits(*this).Subscribe([this](const Collision& c) { seen.push_back("exit " + c.gameObject->name()); });
  }
};

TEST_F(StreamsTest, ContactStreamsCarryStartStayAndEnd) {
  GameObject* box;
  ContactWatcher* watcher;
  {
    BuildScope scope;
    GameObject& floor = CreateGameObject("Floor");
    floor.transform().set_position(Vector3(0, -0.5f, 0));
    floor.AddComponent<BoxCollider>().set_size(Vector3(10, 1, 10));
    box = &CreateGameObject("Box");
    box->transform().set_position(Vector3(0, 1, 0));
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>();
    watcher = &box->AddComponent<ContactWatcher>();
  }
  // 40 frames of 0.02 s give the box 0.8 s to drop from y = 1 and settle on the floor.
  Frames(40);
  // Lifting the box clear of the floor breaks the contact, and a single frame is enough to report
  // the exit.
  box->transform().set_position(Vector3(0, 5, 0));
  Frames(1);
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"enter Floor", "first stay Floor 1", "exit Floor"}));
}

// Counts trigger enters of its volume, filtered to bodies, as an explosion sphere does.
class VolumeWatcher : public Component {
 public:
  // Owned by the test. It must be set before the first trigger enter, since the callback
  // dereferences it without a check.
  std::vector<std::string>* bodies = nullptr;
  void Start() override {
    TriggerEnters(*this)
        .Filter([](Collider& c) { return c.attachedRigidbody() != nullptr; })
        .Subscribe([this](Collider& c) { bodies->push_back(c.gameObject().name()); });
  }
};

TEST_F(StreamsTest, TriggerStreamsEndWithTheirComponent) {
  GameObject* volume;
  VolumeWatcher* watcher;
  std::vector<std::string> bodies;
  {
    BuildScope scope;
    volume = &CreateGameObject("Volume");
    auto& sphere = volume->AddComponent<SphereCollider>();
    sphere.set_radius(2);
    sphere.set_isTrigger(true);
    watcher = &volume->AddComponent<VolumeWatcher>();
    watcher->bodies = &bodies;
    GameObject& wall = CreateGameObject("Wall");
    wall.AddComponent<BoxCollider>();
    GameObject& brick = CreateGameObject("Brick");
    // One unit from the centre of a sphere of radius 2, so it overlaps. The wall overlaps too but
    // has no rigidbody, and the filter drops it.
    brick.transform().set_position(Vector3(1, 0, 0));
    brick.AddComponent<BoxCollider>().set_size(Vector3(0.5f, 0.5f, 0.5f));
    brick.AddComponent<Rigidbody>().set_isKinematic(true);
  }
  Frames(3);
  EXPECT_EQ(bodies, (std::vector<std::string>{"Brick"}));
  // The watcher goes; a new brick entering reaches nobody.
  Destroy(watcher);
  // Lets the destruction take effect before the next brick is built. The volume and its trigger
  // collider stay, so only the missing watcher can explain the silence.
  Frames(1);
  {
    BuildScope scope;
    GameObject& late = CreateGameObject("Late");
    late.AddComponent<BoxCollider>().set_size(Vector3(0.5f, 0.5f, 0.5f));
    late.AddComponent<Rigidbody>().set_isKinematic(true);
  }
  Frames(3);
  EXPECT_EQ(bodies, (std::vector<std::string>{"Brick"}));
}

class Ticker : public Component {
 public:
  int frames = 0, steps = 0;
  void Start() override {
    Updates(*this).Subscribe([this](Unit) { ++frames; });
    FixedUpdates(*this).Subscribe([this](Unit) { ++steps; });
  }
};

TEST_F(StreamsTest, FrameStreamsTickPerFrameAndPerStepWhileTheObjectIsActive) {
  GameObject& go = CreateGameObject("Ticker");
  Ticker& t = go.AddComponent<Ticker>();
  int global = 0;
  // Tied to no component, so it keeps counting while the Ticker object is inactive and after it is
  // destroyed.
  Subscription all = EveryUpdate().Subscribe([&](Unit) { ++global; });
  Frames(1);         // start step, then the first frame
  Frames(5, 0.04f);  // two physics steps per frame
  // 1 + 5 frames make 6, and 1 + 5 × 2 steps make 11.
  EXPECT_EQ(t.frames, 6);
  EXPECT_EQ(t.steps, 11);
  EXPECT_EQ(global, 6);
  go.SetActive(false);
  Frames(3, 0.04f);
  EXPECT_EQ(t.frames, 6);
  EXPECT_EQ(t.steps, 11);
  go.SetActive(true);
  Frames(1, 0.04f);
  EXPECT_EQ(t.frames, 7);
  Destroy(&go);
  Frames(2);
  // 6 + 3 while inactive + 1 after reactivation + 2 after the destruction make 12.
  EXPECT_EQ(global, 12);
  all.Dispose();
  Frames(1);
  EXPECT_EQ(global, 12);
}

}  // namespace
}  // namespace vz::rx
