/*
 * Turns anchors, pivot, size delta and offset into a rectangle and a Transform position, and reads
 * moves made on the Transform back into the offset. `written_` links the two directions: a local
 * position that differs from it was set from outside. The layout setters therefore sync first,
 * while the old anchors and pivot still hold, then change their fields and call ApplyLayout. A
 * root canvas's own rectangle bypasses this: its size comes from the canvas, and placing it is
 * left to the canvas.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace vz {

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  // Null also when the parent object has no RectTransform; ParentRect then falls back to the
  // screen.
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ScreenRect() {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::ParentRect() const {
  // Recurses through rect() up to the screen or a root canvas, computing each ancestor's size
  // afresh.
  if (RectTransform* p = parentRect()) return p->rect();
  return ScreenRect();
}

// The result is in the parent's local space. For a parent 200 wide with pivot 0.5, min x is -100;
// anchors 0.5 to 1 span 0 to 100, and a pivot of 0.5 here gives 50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 lo = parent.min() + parent.size() * anchorMin_;
  Vector2 hi = parent.min() + parent.size() * anchorMax_;
  return lo + (hi - lo) * pivot_;
}

bool RectTransform::drivenByCanvas() const { return canvas_ && canvas_->isRootCanvas(); }

Rect RectTransform::rect() const { return RectIn(drivenByCanvas() ? Rect{} : ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  const bool screen = drivenByCanvas();
  // With parent width 800, anchors 0 to 1 and a size delta of -20, the width is 780; pivot 0.5
  // then puts x at -390.
  Vector2 size = screen ? canvas_->size() : parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  Vector2 pivot = screen ? Vector2(0.5f) : pivot_;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Someone moved the Transform itself: its new place becomes the anchored position.
void RectTransform::SyncFromTransform() const {
  // Returns before ParentRect has to walk the ancestors when the Transform has not moved.
  if (drivenByCanvas() || transform().localPosition() == written_) return;
  SyncFromTransform(ParentRect());
}

void RectTransform::SyncFromTransform(const Rect& parent) const {
  if (drivenByCanvas()) return;
  const Vector3& lp = transform().localPosition();
  if (lp == written_) return;
  anchoredPosition_ = Vector2(lp) - AnchorReference(parent);
  // Makes the next sync a no-op, so ApplyLayout keeps the value a setter has just stored.
  written_ = lp;
}

void RectTransform::ApplyLayout() { ApplyLayout(drivenByCanvas() ? Rect{} : ParentRect()); }

void RectTransform::ApplyLayout(const Rect& parent) {
  if (drivenByCanvas()) {
    canvas_->ApplyCanvasTransform();
    return;
  }
  SyncFromTransform(parent);
  const Vector3 lp = transform().localPosition();
  // Layout decides x and y only; z stays as it was on the Transform.
  const Vector3 want(AnchorReference(parent) + anchoredPosition_, lp.z);
  if (want != lp) transform().set_localPosition(want);
  written_ = want;
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::set_anchorMin(const Vector2& v) {
  SyncFromTransform();
  anchorMin_ = v;
  ApplyLayout();
}

void RectTransform::set_anchorMax(const Vector2& v) {
  SyncFromTransform();
  anchorMax_ = v;
  ApplyLayout();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  SyncFromTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}

void RectTransform::Stretch() {
  SyncFromTransform();
  anchorMin_ = Vector2(0);
  anchorMax_ = Vector2(1);
  sizeDelta_ = Vector2(0);
  anchoredPosition_ = Vector2(0);
  ApplyLayout();
}

void RectTransform::set_pivot(const Vector2& v) {
  SyncFromTransform();
  pivot_ = v;
  ApplyLayout();
}

void RectTransform::set_sizeDelta(const Vector2& v) {
  SyncFromTransform();
  sizeDelta_ = v;
  ApplyLayout();
}

void RectTransform::set_anchoredPosition(const Vector2& v) {
  // An outside move still pending would otherwise be picked up inside ApplyLayout and replace `v`.
  SyncFromTransform();
  anchoredPosition_ = v;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis != 0 && axis != 1) return;
  SyncFromTransform();
  const float parentSize = ParentRect().size()[axis];
  // Solves RectIn's size formula for the delta: 120 in a parent 200 wide with anchors 0 to 0.5
  // gives 120 - 100 = 20.
  sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
  ApplyLayout();
}

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::set_localScale(const Vector3& s) { transform().set_localScale(s); }
Quaternion RectTransform::localRotation() const { return transform().localRotation(); }
void RectTransform::set_localRotation(const Quaternion& q) { transform().set_localRotation(q); }

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  // Refreshes this element's own position, not those of its ancestors.
  const_cast<RectTransform*>(this)->ApplyLayout();
  GetLocalCorners(corners);
  const Matrix4x4& m = transform().localToWorldMatrix();
  for (Vector3& c : corners) c = Vector3(m * Vector4(c, 1.0f));
}

// The screen point seen straight along the view axis, met on this element's plane.
bool RectTransform::WorldToLocal(const Vector2& world, Vector2& local) const {
  const_cast<RectTransform*>(this)->ApplyLayout();
  const Matrix4x4& m = transform().localToWorldMatrix();
  if (std::fabs(glm::determinant(m)) < 1e-12f) return false;
  const Matrix4x4 inv = glm::inverse(m);
  Vector3 origin(inv * Vector4(world, 0.0f, 1.0f));
  // With w 0 this transforms as a direction, so translation drops out.
  Vector3 along(inv * Vector4(0.0f, 0.0f, 1.0f, 0.0f));
  // The element is seen edge-on, so the view line never meets its plane at one point.
  if (std::fabs(along.z) < 1e-9f) return false;
  // Slides along the line to local z 0: origin.z 2 and along.z 0.5 subtract 4 times `along`.
  Vector3 hit = origin - along * (origin.z / along.z);
  local = {hit.x, hit.y};
  return true;
}

bool RectTransform::Contains(const Vector2& worldPoint) const {
  Vector2 local;
  return WorldToLocal(worldPoint, local) && rect().Contains(local);
}

}  // namespace vz
