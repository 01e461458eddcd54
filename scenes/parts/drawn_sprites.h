#pragma once
// Interface pictures drawn in code for the bonus panel and the tutorial: white shapes
// that the images tint, and small pixel-art pictures in the bonus pictures' style.
// Each is drawn once and shared.
#include <memory>

#include "platform/math/color.h"

namespace vz {
class Sprite;
}

namespace scenes::sprites {

// A rounded rectangle of w × h pixels with corners of radius r, soft at the edge; white
// for images that tint it, or of a colour of its own for those that keep white.
std::shared_ptr<vz::Sprite> RoundedRect(int w, int h, int r, vz::Color color = vz::Color::White());
// A white disc.
std::shared_ptr<vz::Sprite> Disc();
// A white four-pointed sparkle.
std::shared_ptr<vz::Sprite> Sparkle();
// A violet badge with a white pixel-art question mark.
std::shared_ptr<vz::Sprite> QuestionMark();
// A cartoon hand pointing up, white with a dark outline.
std::shared_ptr<vz::Sprite> PointingHand();

}  // namespace scenes::sprites
