#pragma once
// Base of the collision shapes. A collider with no Rigidbody on its object or an ancestor is
// static (it follows its transform if moved); the colliders under a body form the body's
// compound shape. A trigger collider reports enters and exits instead of colliding. Centre
// and size are in the object's local frame and follow its scale.
#include <memory>

#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/internal/physics_object.h"

namespace vz {

namespace physics::detail {
class PhysicsWorld;
class ContactTracker;
}  // namespace physics::detail

class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger);
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c);

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider (its transform's pose and scale).
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider();

  // The shape at the given scale. Resizes the present shape in place when it can and
  // returns true only when it had to make a new one.
  virtual bool FitShape(const Vector3& lossyScale) = 0;
  // Half extents, along the object's axes, of a box around the shape at that scale.
  virtual Vector3 ScaledHalfExtents(const Vector3& lossyScale) const = 0;
  // A size field changed.
  void OnSizeChanged();

  std::shared_ptr<btCollisionShape> shape_;

 private:
  friend class physics::detail::PhysicsWorld;
  friend class Rigidbody;

  bool Live() const { return isActiveAndEnabled() && awoken(); }
  void Connect();
  void Disconnect();

  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  Vector3 fittedScale_{0, 0, 0};

  // Physics state, kept by physics::detail::PhysicsWorld.
  physics::detail::ColliderId id_;
  Rigidbody* body_ = nullptr;  // the body whose compound holds this collider
  Ref<Rigidbody> ownBody_;     // the body last found on its own object (saves the search)
  physics::detail::PhysicsObject standalone_;
  std::unique_ptr<btCollisionObject> object_;  // the standalone Bullet object
  int syncIndex_ = -1;
  bool connected_ = false;
};

}  // namespace vz
