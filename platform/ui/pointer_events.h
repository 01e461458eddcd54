#pragma once
// Pointer notifications for interface elements. A component receives one by deriving
// from the handler it wants; the event system finds, from the element under the
// pointer upward, the first object with a component handling the notification and calls
// every such component of that object.
//   enter / exit  the pointer came over the element or left it (its children count as it)
//   down / up     the button went down over the element, and up again (wherever it is)
//   click         down and up over the same element
//   drag          every frame the button is held after a down on the element
#include "platform/core/object.h"
#include "platform/math/math.h"

namespace vz {

class GameObject;

// What the app's input hands the interface each frame: the primary pointer in screen
// pixels (origin at the lower left) and its button.
struct PointerState {
  Vector2 position{0, 0};
  bool down = false;  // went down this frame
  bool held = false;  // is down
  bool up = false;    // went up this frame
};

struct PointerEventData {
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};
  Ref<GameObject> pointerEnter;  // the object under the pointer that took the enter
  Ref<GameObject> pointerPress;  // the object that took the down
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace vz
