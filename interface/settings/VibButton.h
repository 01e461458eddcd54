#pragma once
// Keeps a tap on an interface element from becoming a throw: while the pointer is over
// the element, the pointer input ignores presses, drags and releases.
#include "platform/core/component.h"
#include "platform/ui/pointer_events.h"

class VibButton : public vz::Component, public vz::PointerEnterHandler, public vz::PointerExitHandler {
 public:
  void OnPointerEnter(const vz::PointerEventData& e) override;
  void OnPointerExit(const vz::PointerEventData& e) override;
  void OnDisable() override;
};
