#pragma once
// The rectangle of an interface element, placed in its parent's rectangle:
//  - the anchors (fractions of the parent's size) mark a reference area in the parent;
//  - the size is that area's size plus `sizeDelta`;
//  - `anchoredPosition` is the pivot's offset from the point of the anchor area at the
//    pivot's fraction.
// The element's Transform carries the result (its local position), so the hierarchy,
// local scale and rotation, and world positions are the Transform's. Moving the
// Transform directly (a tween on its position) moves the anchored position with it.
// Under a screen canvas, world units are screen pixels.
#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/ui/rect.h"

namespace vz {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void set_anchorMin(const Vector2& v);
  void set_anchorMax(const Vector2& v);
  void set_pivot(const Vector2& v);
  void set_sizeDelta(const Vector2& v);
  void set_anchoredPosition(const Vector2& v);
  // Anchors and size in one step: the common "stretch to fill the parent" and "fixed
  // size at the centre" layouts.
  void SetAnchors(const Vector2& min, const Vector2& max);
  void Stretch();                                        // anchors 0..1, no size delta, no offset
  void SetSizeWithCurrentAnchors(int axis, float size);  // axis 0: width, 1: height

  Vector3 localScale() const;
  void set_localScale(const Vector3& s);
  Quaternion localRotation() const;
  void set_localRotation(const Quaternion& q);

  // In local space, relative to the pivot.
  Rect rect() const;
  // The same in a parent rectangle already known (the layout pass works from the top down).
  Rect RectIn(const Rect& parent) const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  // A world (screen) point in this rectangle's local space; false when the element is
  // flattened to nothing (a scale of 0).
  bool WorldToLocal(const Vector2& world, Vector2& local) const;
  bool Contains(const Vector2& worldPoint) const;

  // The parent's rect transform, or null at the top of the interface.
  RectTransform* parentRect() const;
  // The parent of the top of the interface: the screen, in pixels.
  static Rect ScreenRect();

  // Writes the Transform's local position from the anchors (a parent's size may have
  // changed). The interface runs it every frame, parents first, with the parent's
  // rectangle at hand.
  void ApplyLayout();
  void ApplyLayout(const Rect& parent);

 private:
  friend class Canvas;
  bool drivenByCanvas() const;  // the rectangle of a root canvas covers the screen
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;
  void SyncFromTransform() const;
  void SyncFromTransform(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  mutable Vector3 written_{0.0f, 0.0f, 0.0f};  // the local position this component set last
  Canvas* canvas_ = nullptr;                   // set when this is a root canvas's own rectangle
};

}  // namespace vz
