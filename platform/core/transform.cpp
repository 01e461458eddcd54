/*
 * Stores each transform's local pose and derives world values through the parent chain. Setters
 * and SetParent go through MarkDirty, which flags the whole subtree, so a world matrix is rebuilt
 * only when next asked for. Transforms with a watch slot also enter one shared moved list, which
 * TakeMoved empties. SetParent relinks, converts the pose if asked, then hands a change of active
 * state to World.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace vz {
namespace {
// Holds bare pointers, so the destructor must unlist. Each entry's movedIndex_ mirrors its place
// here, which spares both the duplicate check and the removal a search.
std::vector<Transform*>& Moved() {
  static std::vector<Transform*> moved;
  return moved;
}
}  // namespace

// Hierarchy links are undone by the world before objects are freed.
Transform::~Transform() { Unlist(); }

void Transform::MarkDirty() {
  ++version_;
  hasChanged = true;
  dirty_ = true;
  if (watchSlot_ >= 0) ListMoved();
  // Does not stop at a child that is already dirty: its version and hasChanged must still record
  // this change.
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::ListMoved() {
  if (movedIndex_ >= 0) return;
  auto& moved = Moved();
  movedIndex_ = static_cast<int>(moved.size());
  moved.push_back(this);
}

void Transform::Unlist() {
  if (movedIndex_ < 0) return;
  auto& moved = Moved();
  // The last entry fills the gap, so order is not kept: removing A from [A, B, C] leaves [C, B]
  // with C at index 0. When this is itself the last entry, the reset to -1 must come after the
  // index write.
  Transform* last = moved.back();
  moved[static_cast<std::size_t>(movedIndex_)] = last;
  last->movedIndex_ = movedIndex_;
  moved.pop_back();
  movedIndex_ = -1;
}

void Transform::TakeMoved(std::vector<Transform*>& into) {
  into.clear();
  // Trades buffers, so the caller's cleared vector becomes the new list and its capacity is
  // reused. Resetting the indices then lets each transform be listed again.
  into.swap(Moved());
  for (Transform* t : into) t->movedIndex_ = -1;
}

void Transform::set_localPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::set_localRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::set_localScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Applied right to left: scale, rotation, translation. With scale 2, position 5 and no
    // rotation, x = 1 becomes 2, then 7.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    // The recursion refreshes dirty ancestors first, so a clean transform has clean ancestors and
    // its cached matrix can be returned without a walk.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return glm::normalize(parent_->rotation() * localRotation_);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  // Multiplies axis by axis and leaves rotation out, so shear from an unevenly scaled, rotated
  // parent does not show.
  return parent_->lossyScale() * localScale_;
}

void Transform::set_position(const Vector3& p) { set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::set_rotation(const Quaternion& q) {
  set_localRotation(parent_ ? quat::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (!parent_) {
    SetLocalPositionAndRotation(p, q);
    return;
  }
  SetLocalPositionAndRotation(Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.0f)),
                              quat::Inverse(parent_->rotation()) * q);
}

// Both at once, so the branch is marked moved once.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Needs an invertible matrix: a zero scale on an axis, here or in an ancestor, leaves no
  // inverse.
  return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1.0f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  // A local delta is turned but not scaled: one unit along x moves one world unit even at scale 2.
  set_position(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  Quaternion r = quat::Euler(eulerDegrees);
  // Multiplying on the left turns about world axes, on the right about the transform's own.
  if (worldSpace) {
    set_rotation(r * rotation());
  } else {
    set_localRotation(localRotation_ * r);
  }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 dir = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (vec3::SqrMagnitude(dir) > 1e-12f) set_rotation(quat::LookRotation(dir, worldUp));
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Keeps the order of the remaining siblings. Nothing is marked dirty here; SetParent does that
  // after relinking.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // World values and the active state must be read before Detach, while the old parent still
  // determines them.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  bool wasActive = gameObject_->activeInHierarchy();
  Detach();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    // Without a new parent, scene and persistence stay as they were.
    gameObject_->scene_ = parent->gameObject().scene();
    gameObject_->persistent_ = parent->gameObject().persistent();
  }
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
    localRotation_ = parent ? glm::normalize(quat::Inverse(parent->rotation()) * rot) : rot;
    Vector3 ps = parent ? parent->lossyScale() : vec3::kOne;
    // World scale 6 under a parent scale of 2 gives local 3; under 0 it stays 6 instead of
    // dividing by zero.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
  }
  MarkDirty();
  gameObject_->RefreshActiveInHierarchy();
  bool isActive = gameObject_->activeInHierarchy();
  // Objects not yet live get no lifecycle calls here; closing the build scope handles them.
  if (wasActive != isActive && gameObject_->lifecycleLive_) {
    if (isActive) {
      World::Activate(*gameObject_);
    } else {
      World::Deactivate(*gameObject_);
    }
  }
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::Find(const std::string& path) const {
  auto slash = path.find('/');
  // Without a slash, substr takes the whole name. For "a/b" the search goes on in each child named
  // "a" until one holds "b", so a first "a" without it does not end the search.
  std::string head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace vz
