/*
 * Completes a relay's five streams when it is destroyed, and finds or adds the single relay that
 * all streams of an object share.
 */
#include "platform/rx/contact_relay.h"

#include "platform/core/game_object.h"

namespace vz::rx {

void ContactRelay::OnDestroy() {
  collisionEnter->OnCompleted();
  collisionStay->OnCompleted();
  collisionExit->OnCompleted();
  triggerEnter->OnCompleted();
  triggerExit->OnCompleted();
}

ContactRelay& RelayOf(GameObject& go) {
  if (auto* relay = go.GetComponent<ContactRelay>()) return *relay;
  return go.AddComponent<ContactRelay>();
}

}  // namespace vz::rx
