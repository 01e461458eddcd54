#pragma once
// Pictures of the reward screen, drawn in code: a coin, the needle and its five-zone
// gauge. Each is white where a tint should show, or in its own
// colours where it has them.
#include <memory>
#include <vector>

#include "platform/math/color.h"

namespace vz {
class Sprite;
}

namespace scenes::reward_art {

std::shared_ptr<vz::Sprite> Coin();
// `length` units long, pointing up from the centre of its hub (the sprite's pivot).
std::shared_ptr<vz::Sprite> Needle(int length);
inline constexpr float kNeedleHub = 20.0f;  // the hub's radius, where the pivot lies
// A band between two radii from +`span` degrees (left) to -`span` (right) around its
// centre (the sprite's pivot, below the band), the zones split at `borders` (degrees,
// left to right) and coloured by `colours`. One texture pixel per canvas unit.
struct GaugeShape {
  float span = 22.0f;
  float inner = 260.0f;
  float outer = 420.0f;
  std::vector<float> borders;
  std::vector<vz::Color> colours;
};
std::shared_ptr<vz::Sprite> Gauge(const GaugeShape& shape);

}  // namespace scenes::reward_art
