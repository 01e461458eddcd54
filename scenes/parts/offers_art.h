#pragma once
// Pictures of the stamina meter and the offers, drawn in code: a battery and a hammer head.
#include <memory>

namespace vz {
class Sprite;
}

namespace scenes::offers_art {

std::shared_ptr<vz::Sprite> Battery();
std::shared_ptr<vz::Sprite> HammerHead();

}  // namespace scenes::offers_art
