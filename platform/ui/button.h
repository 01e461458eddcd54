#pragma once
// A button: a click (press and release over it) calls the handlers of `onClick`, in the
// order they were added, while it is interactable. Scene code binds component
// operations: `button.onClick.Add(&manager, &GameManager::StartPanelClicked)`.
#include <functional>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace vz {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  // A closure handler, dropped with `owner` (null: kept for the button's life).
  void AddListener(Object* owner, std::function<void()> fn);
  // A click as if by the pointer (the autoplay player, tests).
  void Press();

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace vz
