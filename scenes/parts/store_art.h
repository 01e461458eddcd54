#pragma once
// Pictures of the character store, drawn in code: a tile with a character on it for each
// model, the wrapped gift of the popular tab, and the rays behind the gift and the
// sparkle that bursts from it.
#include <memory>

#include "platform/math/color.h"

namespace vz {
class Sprite;
}

namespace scenes::store_art {

// A rounded tile of a light tint of the belly's colour, the round-bellied character of
// those colours standing on it, facing out.
std::shared_ptr<vz::Sprite> Portrait(vz::Color body, vz::Color belly);
// A red box with a gold ribbon and bow.
std::shared_ptr<vz::Sprite> GiftBox();
// Soft gold rays from the middle, fading outward.
std::shared_ptr<vz::Sprite> Rays();

}  // namespace scenes::store_art
