#pragma once
// A picture (or a plain colour when it has no sprite) filling its rect. A filled image
// shows only `fillAmount` of itself: a horizontal or vertical part from `fillOrigin`, or
// a pie slice turning from `fillOrigin` (radial).
#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace vz {

// Sliced: the sprite's border keeps its size (so a panel's corners keep their radius) and
// the middle stretches; the fill settings and preserveAspect do not apply.
enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin per method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  bool preserveAspect = false;  // fit the sprite's proportions inside the rect

  // The rect's size becomes the sprite's size in pixels.
  void SetNativeSize();

  void Populate(UiMeshBuilder& builder) override;

 private:
  Rect DrawnRect() const;
  void PopulateLinear(UiMeshBuilder& builder, const Rect& r, const Vector4& uv, float amount);
  void PopulateRadial(UiMeshBuilder& builder, const Rect& r, const Vector4& uv, float amount);
  void PopulateSliced(UiMeshBuilder& builder, const Rect& r, const Vector4& uv);
};

}  // namespace vz
