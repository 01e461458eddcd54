#pragma once
// Position, rotation and scale, local to the parent, with world values derived on demand.
#include <vector>

#include "platform/core/object.h"
#include "platform/math/math.h"

namespace vz {

class GameObject;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  ~Transform() override;

  GameObject& gameObject() const { return *gameObject_; }

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void set_localPosition(const Vector3& p);
  void set_localRotation(const Quaternion& q);
  void set_localScale(const Vector3& s);
  Vector3 localEulerAngles() const { return quat::ToEuler(localRotation_); }
  void set_localEulerAngles(const Vector3& e) { set_localRotation(quat::Euler(e)); }

  // World pose.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void set_position(const Vector3& p);
  void set_rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return quat::ToEuler(rotation()); }
  void set_eulerAngles(const Vector3& e) { set_rotation(quat::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  Vector3 forward() const { return rotation() * vec3::kForward; }
  Vector3 right() const { return rotation() * vec3::kRight; }
  Vector3 up() const { return rotation() * vec3::kUp; }
  void set_forward(const Vector3& f) { set_rotation(quat::LookRotation(f)); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return quat::Inverse(rotation()) * d; }
  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = vec3::kUp);

  // Hierarchy. With worldPositionStays the world pose is kept; otherwise the local pose is.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
  int GetSiblingIndex() const;
  Transform* Find(const std::string& name) const;  // direct children, or a "a/b" path
  bool IsChildOf(const Transform& other) const;
  Transform* root();

  // Set when this transform or an ancestor moved; the physics sync clears it.
  bool hasChanged = false;
  // Bumped on every change of the world pose, for caches (renderers, colliders).
  unsigned long long version() const { return version_; }

  // Move reports for the one consumer that follows many transforms (the physics step),
  // so it visits only what moved instead of comparing the versions of all it follows.
  // A transform given a watch slot (the consumer's own number for it, -1 for none) lists
  // itself once in the moved list when its world pose changes, a parent's move included.
  int watchSlot() const { return watchSlot_; }
  void set_watchSlot(int slot) { watchSlot_ = slot; }
  // Lists it as moved without a change (for a consumer that must visit it anyway).
  void ListMoved();
  // Hands the moved list over (`into` is replaced) and starts a fresh one.
  static void TakeMoved(std::vector<Transform*>& into);

 private:
  friend class World;
  void MarkDirty();
  void Detach();
  void Unlist();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 world_{1.0f};
  mutable bool dirty_ = true;
  unsigned long long version_ = 1;
  int watchSlot_ = -1;
  int movedIndex_ = -1;  // place in the moved list
};

}  // namespace vz
