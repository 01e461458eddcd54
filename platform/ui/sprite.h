#pragma once
// A picture for the interface: a rectangle (in pixels, from the lower left) of a
// texture, with a pivot.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/ui/rect.h"

namespace vz {

class Texture2D;

class Sprite {
 public:
  std::string name;
  std::shared_ptr<const Texture2D> texture;
  Rect rect;                  // pixels of the texture
  Vector2 pivot{0.5f, 0.5f};  // fraction of the rect
  // For sliced images: the widths (texture pixels) of the left, bottom, right and top
  // edges, which keep their size while the middle stretches, and how many texture pixels
  // a canvas unit holds there.
  Vector4 border{0, 0, 0, 0};
  float pixelsPerUnit = 1.0f;

  // The texture's corner coordinates of the rect: (u min, v min, u max, v max).
  Vector4 uvRect() const;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = {0.5f, 0.5f});
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture);
  // A PNG under the assets folder, by path without extension ("Sprites/coin"): the
  // whole picture. Cached by path; nullptr (logged once) when missing or broken.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  static void ClearLoaded();
};

}  // namespace vz
