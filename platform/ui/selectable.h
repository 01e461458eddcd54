#pragma once
// Base of the widgets the pointer works (buttons, sliders): an interactable switch that
// the canvas groups above can override, and a colour tint on the target graphic that
// shows the state (normal, highlighted under the pointer, pressed, disabled).
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace vz {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Interactable, enabled, active, and no canvas group above says otherwise.
  bool IsInteractable() const;

  Ref<Graphic> targetGraphic;  // null: the graphic on the same object, found when created
  ColorBlock colors;

  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void UpdateTint();

 private:
  bool interactable_ = true;
  bool inside_ = false;
  bool down_ = false;
};

}  // namespace vz
