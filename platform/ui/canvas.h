#pragma once
// A screen canvas: the root of an interface. Its rectangle covers the screen, scaled so
// that layouts written for the 1080 x 1920 reference resolution fit any screen (at
// 540 x 960 one canvas unit is half a pixel); with ConstantPixelSize one unit is one
// pixel. Canvases draw over the 3D picture in order of `sortingOrder` (then creation),
// each in hierarchy order. World units of the interface are screen pixels. Keep canvases
// at the top of the hierarchy: a canvas below another is laid out as a plain element.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

namespace vz {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  ~Canvas() override;

  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // With ScaleWithScreenSize: 0 follows the width, 1 the height, between them a blend.
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const;  // screen pixels per canvas unit
  Vector2 size() const;       // the screen in canvas units
  bool isRootCanvas() const;
  RectTransform& rectTransform() const;

  // Enabled root canvases, in drawing order.
  static std::vector<Canvas*> rootCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RectTransform;
  void ApplyCanvasTransform();
  Ref<RectTransform> rect_;
};

}  // namespace vz
