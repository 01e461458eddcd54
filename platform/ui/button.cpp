/*
 * Sends pointer clicks and scripted presses through one interactable check, and keys each closure
 * handler by a fresh number.
 */
#include "platform/ui/button.h"

namespace vz {

void Button::AddListener(Object* owner, std::function<void()> fn) {
  static unsigned long long next = 0;
  onClick.Add(owner, OperationKey::Of(++next), std::move(fn));
}

void Button::Press() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace vz
