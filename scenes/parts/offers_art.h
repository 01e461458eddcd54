#pragma once
// Pictures of the stamina meter and the offers, drawn in code: rounded rectangles at the
// size they are shown (so the corners keep their radius), a battery and a hammer head.
#include <memory>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz {
class Sprite;
}

namespace scenes::offers_art {

// One pixel a canvas unit, white unless given a colour (an image tints it further).
std::shared_ptr<vz::Sprite> Rounded(vz::Vector2 size, float radius, vz::Color colour = vz::Color::White());
std::shared_ptr<vz::Sprite> Battery();
std::shared_ptr<vz::Sprite> HammerHead();

}  // namespace scenes::offers_art
