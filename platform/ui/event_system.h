#pragma once
// Routes the primary pointer to the interface each frame (the frame loop's Input phase,
// after the input module has read the devices): pointer enter and exit as it moves over
// elements, down, drag and up, and clicks on release over the element that took the
// press. The topmost element under the pointer with `raycastTarget` set is the one hit
// (later in drawing order is on top); canvas groups that do not block let it through.
//
// The pointer comes from the input module (Input's primary button and position) unless
// a source is set instead; tests may also call Process directly.
#include <functional>

#include "platform/ui/pointer_events.h"

namespace vz {

class GameObject;

class EventSystem {
 public:
  // Null: back to the input module.
  static void SetPointerSource(std::function<PointerState()> source);
  static void ProcessFromSource();
  static void Process(const PointerState& state);

  // The object of the topmost element at a screen point, or null.
  static GameObject* Raycast(const Vector2& screen);
  // Whether the pointer was over an element at the last Process.
  static bool IsPointerOverGameObject();

  static void Reset();  // forgets hover and press (tests)
};

}  // namespace vz
