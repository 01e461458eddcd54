/*
 * Holds one clamped value and mirrors it onto a fill and a handle. Presses and drags go through
 * SetFromPointer, which turns a position into a fraction, then set_normalizedValue and set_value,
 * which clamp, store, redraw and notify. The limits are plain fields read at use, so a change to
 * them shows only once UpdateVisuals runs.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace vz {

float Slider::Clamped(float v) const {
  // Limits given in reverse order still form a valid range.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  const float next = Clamped(v);
  const bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  // Raised last, so listeners find the new value stored and the visuals already moved.
  if (changed) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal limits leave no span to divide by, so the fraction is 0.
  if (mathf::Approximately(minValue, maxValue)) return 0.0f;
  return mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::set_normalizedValue(float t) { set_value(mathf::LerpUnclamped(minValue, maxValue, mathf::Clamp01(t))); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
  if (fillRect) {
    Image* image = fillRect->GetComponent<Image>();
    if (image && image->type == ImageType::Filled) {
      image->fillAmount = t;
    } else {
      Vector2 lo(0, 0), hi(1, 1);
      // At t 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed.
      if (reversed) {
        lo[axis] = 1.0f - t;
      } else {
        hi[axis] = t;
      }
      fillRect->SetAnchors(lo, hi);
    }
  }
  if (handleRect) {
    Vector2 lo(0, 0), hi(1, 1);
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    handleRect->SetAnchors(lo, hi);
  }
}

// The value under the pointer, measured along the area the fill (or handle) moves in.
void Slider::SetFromPointer(const Vector2& screen) {
  if (!IsInteractable()) return;
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vector2 local;
  if (!area->WorldToLocal(screen, local)) return;
  const Rect r = area->rect();
  const int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
  const float size = r.size()[axis];
  if (size <= 0.0f) return;
  // With the area running from -100 to 100, a pointer at -50 gives 50 / 200 = 0.25, which becomes
  // 0.75 in a reversed direction.
  float t = mathf::Clamp01((local[axis] - r.min()[axis]) / size);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
  set_normalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace vz
