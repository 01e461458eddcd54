// Delivery half of the contact tracker: calling the receivers of each event.
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace vz::physics::detail {
namespace {

// Passed to Destroy, itself or with an ancestor: it is told nothing more, though it lives
// until the end of the frame.
bool Doomed(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (t->gameObject().destroyRequested()) return true;
  }
  return false;
}

// The collider's own object, then its body's object when that is another one. Objects
// whose components override no notification are passed over (most bricks).
struct Receivers {
  GameObject* objects[2] = {nullptr, nullptr};
  bool any() const { return objects[0]->receivesContacts() || (objects[1] && objects[1]->receivesContacts()); }
};

Receivers ReceiversOf(Collider& self) {
  Receivers r;
  r.objects[0] = &self.gameObject();
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != r.objects[0])
    r.objects[1] = &rb->gameObject();
  return r;
}

// False when the side has no receiver at all: remembered for the collider until some
// object gains or loses a receiver, so a wall of bricks that listen to nothing costs a
// look at its handle per notification.
bool FindReceivers(ColliderId id, Collider& self, Receivers& receivers) {
  const unsigned long long revision = GameObject::receiversRevision();
  if (ColliderSlots::QuietAt(id, revision)) return false;
  receivers = ReceiversOf(self);
  if (receivers.any()) return true;
  ColliderSlots::SetQuietAt(id, revision);
  return false;
}

// A receiver is skipped from the moment the pair goes stale or the receiver's object goes
// inactive or is passed to Destroy.
template <class Valid, class Call>
void ForEachReceiver(const Receivers& receivers, Valid valid, Call call) {
  for (GameObject* go : receivers.objects) {
    if (!go || !valid()) return;
    if (!go->receivesContacts()) continue;
    const auto& components = go->components();
    std::size_t count = components.size();  // components added by a handler wait for the next event
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
      if (!valid() || !go->activeInHierarchy() || Doomed(*go)) break;
      call(*components[i]);
    }
  }
}

}  // namespace

bool ContactTracker::Valid(const Event& e) const { return ColliderSlots::Get(e.a) && ColliderSlots::Get(e.b); }

void ContactTracker::Deliver() {
  delivering_ = true;
  for (const Event& e : events_) {
    // Both sides known to have nobody to tell (a stale handle has nobody either).
    const unsigned long long revision = GameObject::receiversRevision();
    if (ColliderSlots::QuietAt(e.a, revision) && ColliderSlots::QuietAt(e.b, revision)) continue;
    bool trigger = e.type == Type::TriggerEnter || e.type == Type::TriggerExit;
    for (bool sideA : {true, false}) {
      if (!Valid(e)) break;
      if (trigger) {
        DeliverTrigger(e, sideA);
      } else {
        DeliverCollision(e, sideA);
      }
    }
  }
  delivering_ = false;
  events_.clear();
}

void ContactTracker::DeliverCollision(const Event& e, bool sideA) {
  Collider* self = ColliderSlots::Get(sideA ? e.a : e.b);
  Receivers receivers;
  if (!FindReceivers(sideA ? e.a : e.b, *self, receivers)) return;
  Collider* other = ColliderSlots::Get(sideA ? e.b : e.a);
  PhysicsWorld& world = PhysicsWorld::Get();
  scratch_.Reset(Collision::Source{e.manifold, sideA == e.aIsBody0, self});
  scratch_.collider = other;
  scratch_.gameObject = &other->gameObject();
  scratch_.rigidbody = other->attachedRigidbody();
  scratch_.relativeVelocity = world.PreStepVelocity(*other) - world.PreStepVelocity(*self);
  Type type = e.type;
  ForEachReceiver(
      receivers, [&] { return Valid(e); },
      [&](Component& c) {
        if (type == Type::CollisionEnter) {
          c.OnCollisionEnter(scratch_);
        } else if (type == Type::CollisionStay) {
          c.OnCollisionStay(scratch_);
        } else {
          c.OnCollisionExit(scratch_);
        }
      });
}

void ContactTracker::DeliverTrigger(const Event& e, bool sideA) {
  Collider* self = ColliderSlots::Get(sideA ? e.a : e.b);
  ColliderId otherId = sideA ? e.b : e.a;
  bool enter = e.type == Type::TriggerEnter;
  Receivers receivers;
  if (!FindReceivers(sideA ? e.a : e.b, *self, receivers)) return;
  ForEachReceiver(
      receivers, [&] { return Valid(e); },
      [&](Component& c) {
        Collider& other = *ColliderSlots::Get(otherId);
        if (enter) {
          c.OnTriggerEnter(other);
        } else {
          c.OnTriggerExit(other);
        }
      });
}

}  // namespace vz::physics::detail
