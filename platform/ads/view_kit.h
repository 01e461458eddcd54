#pragma once
// Small builders for the service's own screens, in canvas units of the 1080 x 1920
// reference screen, in the colours of the game's interface.
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace vz::ads::view {

inline const Color kInk = Color::FromBytes(40, 44, 70);
inline const Color kPaper = Color::FromBytes(250, 246, 236);
inline const Color kGold = Color::FromBytes(255, 200, 60);
inline const Color kGreen = Color::FromBytes(70, 190, 100);
inline const Color kGrey = Color::FromBytes(150, 150, 160);

struct Place {
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

// A root canvas above the game's own, kept across scene loads.
Canvas& OverlayCanvas(const std::string& name, int sortingOrder);
RectTransform& Rect(const std::string& name, RectTransform& parent, const Place& place);
Image& Panel(const std::string& name, RectTransform& parent, const Place& place, Color color);
Image& Shade(const std::string& name, RectTransform& parent, Color color);
Text& Label(const std::string& name, RectTransform& parent, const Place& place, const std::string& text, float fontSize,
            Color color);
// The advertised game's icon: stacked blocks on a rounded sky-blue tile.
std::shared_ptr<Sprite> AdvertisedGameIcon();
Button& TextButton(const std::string& name, RectTransform& parent, const Place& place, Color color,
                   const std::string& caption, float fontSize);

}  // namespace vz::ads::view
