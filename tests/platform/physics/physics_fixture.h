/*
 * Builds one-step-per-frame scenes for the physics tests and turns the notifications their objects
 * receive into text that can be compared. A test creates objects through the fixture's helpers,
 * attaches a listener, advances the world with Steps and then reads what was written down.
 * Recorder keeps a separate log for its own object, while several Journal components append to one
 * vector owned by the test, so order across objects shows only there.
 */
#pragma once
// A clean world stepped one fixed step per frame, and helpers that build small scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace vz::test {

// Frames of one fixed step each.
class PhysicsTest : public test_support::EngineFixture<50> {
 protected:
  // Seconds per step, for turning a distance moved in one step into a velocity: 0.1 / kStep.
  static constexpr float kStep = kFrame;

  // Frames of exactly one fixed step.
  static void Steps(int n) { Frames(n); }

  static GameObject& Make(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    GameObject& go = CreateGameObject(name, parent);
    // Set after parenting and in world space, so a child at y = 1.5 under a parent at y = 2 sits
    // 0.5 below it.
    go.transform().set_position(position);
    return go;
  }
  static BoxCollider& AddBox(GameObject& go, const Vector3& size = Vector3(1, 1, 1)) {
    auto& c = go.AddComponent<BoxCollider>();
    c.set_size(size);
    return c;
  }
  static SphereCollider& AddSphere(GameObject& go, float radius = 0.5f) {
    auto& c = go.AddComponent<SphereCollider>();
    c.set_radius(radius);
    return c;
  }
  static Rigidbody& AddBody(GameObject& go, float mass = 1.0f, bool kinematic = false) {
    auto& rb = go.AddComponent<Rigidbody>();
    rb.set_mass(mass);
    rb.set_isKinematic(kinematic);
    return rb;
  }
};

// Writes down every physics notification its object receives, one line each:
// "<frame> <kind> <other object>".
class Recorder : public Component {
 public:
  std::vector<std::string> lines;
  // Both enter fields are overwritten by each enter, so they describe the latest one only.
  std::vector<ContactPoint> enterContacts;
  Vector3 enterRelativeVelocity{0, 0, 0};

  void OnCollisionEnter(const Collision& c) override {
    Note("enter", *c.gameObject);
    enterContacts = c.contacts();
    enterRelativeVelocity = c.relativeVelocity;
  }
  void OnCollisionStay(const Collision& c) override { Note("stay", *c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Note("exit", *c.gameObject); }
  void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other.gameObject()); }
  void OnTriggerExit(Collider& other) override { Note("trigger-exit", other.gameObject()); }

  // Counts lines whose kind matches in full, so "enter" does not count "trigger-enter"; an empty
  // `other` accepts every object. In "12 enter Floor" the first space ends the frame, the second
  // ends the kind, and the remainder is the name, which may itself contain spaces.
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (const auto& l : lines) {
      auto sp = l.find(' ');
      auto rest = l.substr(sp + 1);
      auto sp2 = rest.find(' ');
      if (rest.substr(0, sp2) == kind && (other.empty() || rest.substr(sp2 + 1) == other)) ++n;
    }
    return n;
  }
  // The kinds in order of arrival, without frames or names.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      auto rest = l.substr(l.find(' ') + 1);
      out.push_back(rest.substr(0, rest.find(' ')));
    }
    return out;
  }

 private:
  void Note(const char* kind, GameObject& other) {
    lines.push_back(std::to_string(Time::frameCount()) + " " + kind + " " + other.name());
  }
};

}  // namespace vz::test

namespace vz::test {

// Appends "<object> <kind> <other>" to a journal shared by several objects, to check the
// order of notifications across pairs.
class Journal : public Component {
 public:
  // Must be set before the first notification, since Note dereferences it unchecked; the vector
  // has to outlive the deliveries.
  std::vector<std::string>* out = nullptr;
  void OnCollisionEnter(const Collision& c) override { Note("enter", *c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Note("exit", *c.gameObject); }
  void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other.gameObject()); }

 private:
  void Note(const char* kind, GameObject& other) {
    out->push_back(gameObject().name() + " " + kind + " " + other.name());
  }
};

// In degrees.
inline float AngleBetween(const Quaternion& a, const Quaternion& b) { return quat::Angle(a, b); }

}  // namespace vz::test
