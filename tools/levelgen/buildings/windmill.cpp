#include <cmath>
#include <numbers>

#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// One sail: an arm from the hub and a cloth panel along its trailing side.
void Sail(Picture& p, Point hub, float degrees, Rgba cloth, Rgba wood) {
  float a = degrees * std::numbers::pi_v<float> / 180.0f;
  Point u{std::cos(a), std::sin(a)};
  Point n{-u.y, u.x};
  auto at = [&](float along, float across) {
    return Point{hub.x + u.x * along + n.x * across, hub.y + u.y * along + n.y * across};
  };
  p.Polygon({at(3, 0.4f), at(12.5f, 0.4f), at(12.5f, 4), at(3, 4)}, cloth);
  p.Line(hub, at(13, 0), 1.0f, wood);
}

}  // namespace

// A brick windmill whose sails stand in the wind, floating beside the tower.
Picture DrawWindmill() {
  const Rgba tower = Hex(0x9C5B3B), cap = Hex(0x4A4A52), cloth = Hex(0xF4F4F4);
  const Rgba wood = Hex(0x6B4426), door = Hex(0x3E7D3A), pane = Hex(0x7FC8F0), stone = Hex(0x8E8E8E);
  Picture p(30, 28);
  p.Rect(8, 0, 14, 2, stone);
  p.Polygon({{9.5f, 2}, {20.5f, 2}, {18.5f, 17}, {11.5f, 17}}, tower);
  p.Rect(9, 9, 12, 1, wood);
  p.Arc({15, 17}, 0, 4.5f, 0, 180, cap);
  p.Arch(13, 2, 4, 5, door);
  p.Rect(14, 11, 2, 2, pane);
  Point hub{15, 17.5f};
  for (float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) Sail(p, hub, degrees, cloth, wood);
  p.Disc(hub, 1.3f, cap);
  return p;
}

}  // namespace vz::levelgen
