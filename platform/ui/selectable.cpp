/*
 * Keeps two pointer flags and an interactable switch, and recolours the target graphic through
 * UpdateTint after each change. Pointer callbacks, enabling and disabling end there too, and the
 * tint follows a fixed priority: disabled, pressed, highlighted, normal.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace vz {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  inside_ = false;
  down_ = false;
  UpdateTint();
}

void Selectable::set_interactable(bool on) {
  interactable_ = on;
  UpdateTint();
}

// Walks from this object up through its parents, and the nearest deciding group wins. Within one
// group the block is tested before `ignoreParentGroups`, so a group that ignores its parents can
// still block.
bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

void Selectable::UpdateTint() {
  if (!targetGraphic) return;
  const Color& tint = !IsInteractable() ? colors.disabledColor
                      : down_           ? colors.pressedColor
                      : inside_         ? colors.highlightedColor
                                        : colors.normalColor;
  targetGraphic->CrossFadeColor(tint);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  inside_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  inside_ = false;
  UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A press while not interactable is not remembered.
  down_ = IsInteractable();
  UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  down_ = false;
  UpdateTint();
}

}  // namespace vz
