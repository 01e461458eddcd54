/*
 * Fits interface roots to the screen and keeps a list of the enabled ones. Awake makes sure there
 * is a rectangle and links it both ways, which has to happen before rectTransform is used;
 * OnEnable then registers the canvas and places it. Drawing order is worked out anew on each call
 * of rootCanvases.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace vz {
namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::~Canvas() {
  std::erase(Enabled(), this);
  // Cuts the rectangle's link back, so it does not go on naming a destroyed canvas.
  if (rect_) rect_->canvas_ = nullptr;
}

void Canvas::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &gameObject().AddComponent<RectTransform>();
  rect->canvas_ = this;
  rect_ = rect;
}

void Canvas::OnEnable() {
  UiSystem::Install();
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
  ApplyCanvasTransform();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

RectTransform& Canvas::rectTransform() const { return *rect_; }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // Any canvas above counts, whether or not it is enabled.
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

// Blending in log space keeps the scale a geometric mean between the two fits.
float Canvas::scaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
  const float w = static_cast<float>(Screen::width()) / std::max(referenceResolution.x, 1.0f);
  const float h = static_cast<float>(Screen::height()) / std::max(referenceResolution.y, 1.0f);
  const float t = mathf::Clamp01(matchWidthOrHeight);
  // With a 1080 x 960 screen and the default reference, w is 1 and h is 0.5; halfway between their
  // logs 0 and -1 is -0.5, a scale of about 0.707.
  return std::exp2(mathf::LerpUnclamped(std::log2(w), std::log2(h), t));
}

Vector2 Canvas::size() const {
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

void Canvas::ApplyCanvasTransform() {
  Transform& t = transform();
  const Vector3 centre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f);
  const float s = scaleFactor();
  // Each value is written only when it differs, so a canvas already in place is not touched.
  if (t.localPosition() != centre) t.set_localPosition(centre);
  if (t.localRotation() != quat::Identity()) t.set_localRotation(quat::Identity());
  if (t.localScale() != Vector3(s, s, 1.0f)) t.set_localScale(Vector3(s, s, 1.0f));
}

std::vector<Canvas*> Canvas::rootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Enabled()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Breaks ties explicitly, because the list itself is in the order of enabling.
    return a->order() < b->order();
  });
  return roots;
}

}  // namespace vz
