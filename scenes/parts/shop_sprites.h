#pragma once
// Sprites the shop's interface draws in code: rounded rectangles of a given size.
#include <memory>

#include "platform/math/math.h"

namespace vz {
class Sprite;
}

namespace scenes::shop {

// A white rectangle of `size` canvas units with corners of `radius`, for tinting.
std::shared_ptr<vz::Sprite> Rounded(vz::Vector2 size, float radius);

}  // namespace scenes::shop
