#pragma once
// Interface pictures drawn in code: rounded panels and discs for every scene part, white
// shapes that the images tint, and small pixel-art pictures in the bonus pictures' style.
// Each is drawn once and shared.
#include <memory>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz {
class Sprite;
}

namespace scenes::sprites {

// A rounded rectangle of w × h pixels with corners of radius r (at most half the shorter
// side), soft at the edge; white for images that tint it, or of a colour of its own for
// those that keep white.
std::shared_ptr<vz::Sprite> RoundedRect(int w, int h, float r, vz::Color color = vz::Color::White());
// A rounded rectangle for a rect of `size` canvas units, drawn at `pixelsPerUnit` so its
// corners keep `radius` units when the image fills that rect.
std::shared_ptr<vz::Sprite> RoundedRect(vz::Vector2 size, float radius, float pixelsPerUnit,
                                        vz::Color color = vz::Color::White());
// The same picture for an image of type Sliced: a small texture of the corners whose
// middle stretches, for the rect of `size` (or any other).
std::shared_ptr<vz::Sprite> SlicedRoundedRect(vz::Vector2 size, float radius, float pixelsPerUnit,
                                              vz::Color color = vz::Color::White());
// One texture pixel a canvas unit, for what is shown small or stretched into a meter.
inline constexpr float kFullDetail = 1.0f;
// A quarter of the canvas size keeps a large panel's edge soft once the canvas scales
// down to a window, at a sixteenth of the texture memory.
inline constexpr float kQuarterDetail = 0.25f;
// A white disc.
std::shared_ptr<vz::Sprite> Disc();
// A white four-pointed sparkle.
std::shared_ptr<vz::Sprite> Sparkle();
// A violet badge with a white pixel-art question mark.
std::shared_ptr<vz::Sprite> QuestionMark();
// A cartoon hand pointing up, white with a dark outline.
std::shared_ptr<vz::Sprite> PointingHand();
// A red arrow pointing down, outlined in dark red, on a clear square: turned about its
// centre it points anywhere.
std::shared_ptr<vz::Sprite> DownArrow();

}  // namespace scenes::sprites
