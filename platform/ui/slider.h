#pragma once
// A slider: a value between `minValue` and `maxValue` shown by a fill rect stretched
// from the start (its anchors run from 0 to the normalised value, so give it a size
// delta of 0; a Filled image takes the value as its fill amount instead) and a handle
// placed at the value. Pressing or dragging over it sets the value while it is
// interactable, measured along the rect the fill (or handle) moves in.
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace vz {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void set_value(float v);  // clamped (and rounded with wholeNumbers); notifies on change
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void set_normalizedValue(float t);

  // Moves the fill and the handle to the value (fields set after creation take effect).
  void UpdateVisuals();

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  void SetFromPointer(const Vector2& screen);
  float value_ = 0.0f;
};

}  // namespace vz
