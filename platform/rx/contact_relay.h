#pragma once
// The component that turns its object's physics notifications into streams. The stream
// functions of contact_streams.h add one to an object when first asked; its streams
// complete when it is destroyed with its object.
#include <memory>

#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/rx/subject.h"

namespace vz::rx {

class ContactRelay : public Component {
 public:
  std::shared_ptr<Subject<const Collision>> collisionEnter = std::make_shared<Subject<const Collision>>();
  std::shared_ptr<Subject<const Collision>> collisionStay = std::make_shared<Subject<const Collision>>();
  std::shared_ptr<Subject<const Collision>> collisionExit = std::make_shared<Subject<const Collision>>();
  std::shared_ptr<Subject<Collider>> triggerEnter = std::make_shared<Subject<Collider>>();
  std::shared_ptr<Subject<Collider>> triggerExit = std::make_shared<Subject<Collider>>();

  void OnCollisionEnter(const Collision& c) override { Emit(collisionEnter, c); }
  void OnCollisionStay(const Collision& c) override { Emit(collisionStay, c); }
  void OnCollisionExit(const Collision& c) override { Emit(collisionExit, c); }
  void OnTriggerEnter(Collider& c) override { Emit(triggerEnter, c); }
  void OnTriggerExit(Collider& c) override { Emit(triggerExit, c); }
  void OnDestroy() override;

 private:
  // The subject is held for the call: a handler may destroy this relay.
  template <class S, class V>
  static void Emit(std::shared_ptr<S> subject, V& value) {
    subject->OnNext(value);
  }
};

// The object's relay, added on first use.
ContactRelay& RelayOf(GameObject& go);

}  // namespace vz::rx
