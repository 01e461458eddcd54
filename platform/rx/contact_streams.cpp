/*
 * Each function finds or adds the relay on the owner's object and wraps one of its subjects in a
 * stream bound to the owner's life. The relay is added by the call itself, not by Subscribe. The
 * stream holds the subject weakly, so it does not keep it alive.
 */
#include "platform/rx/contact_streams.h"

#include "platform/rx/contact_relay.h"

namespace vz::rx {

Observable<const Collision> CollisionEnters(Component& owner) {
  return StreamOf<const Collision>(RelayOf(owner.gameObject()).collisionEnter, owner.life());
}
Observable<const Collision> CollisionStays(Component& owner) {
  return StreamOf<const Collision>(RelayOf(owner.gameObject()).collisionStay, owner.life());
}
Observable<const Collision> CollisionExits(Component& owner) {
  return StreamOf<const Collision>(RelayOf(owner.gameObject()).collisionExit, owner.life());
}
Observable<Collider> TriggerEnters(Component& owner) {
  return StreamOf<Collider>(RelayOf(owner.gameObject()).triggerEnter, owner.life());
}
Observable<Collider> TriggerExits(Component& owner) {
  return StreamOf<Collider>(RelayOf(owner.gameObject()).triggerExit, owner.life());
}

}  // namespace vz::rx
