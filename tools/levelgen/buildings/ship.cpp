#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// Three sails on a mast, each a little narrower than the one below.
void Rigging(Picture& p, int mastX, int deck, Rgba sail, Rgba wood) {
  p.Rect(mastX, deck, 1, 19, wood);
  float x = static_cast<float>(mastX) + 0.5f;
  float y = static_cast<float>(deck);
  for (int i = 0; i < 3; ++i) {
    float half = 6.0f - 1.5f * static_cast<float>(i), bottom = y + 2.5f + 5 * static_cast<float>(i);
    p.Polygon({{x - half, bottom}, {x + half, bottom}, {x + half - 0.8f, bottom + 4}, {x - half + 0.8f, bottom + 4}},
              sail);
    p.Rect(static_cast<int>(x - half), static_cast<int>(bottom + 4), static_cast<int>(2 * half), 1, wood);
  }
}

}  // namespace

// A tall ship with two masts of square sails and a jib to its bow.
Picture DrawShip() {
  const Rgba hull = Hex(0x8B3A2E), trim = Hex(0xE8B64C), deckWood = Hex(0xA0703C);
  const Rgba sail = Hex(0xF5F0E1), wood = Hex(0x5C3A1E), flag = Hex(0x2F6FD6);
  Picture p(40, 28);
  p.Polygon({{5, 0}, {34, 0}, {39.5f, 8}, {0.5f, 8}}, hull);
  p.Rect(1, 6, 38, 1, trim);
  p.RectRow(7, 3, 2, 1, 4, 7, trim);
  p.Rect(2, 8, 9, 3, deckWood);
  p.Rect(2, 11, 10, 1, wood);
  Rigging(p, 14, 8, sail, wood);
  Rigging(p, 26, 8, sail, wood);
  p.Triangle({38.5f, 9}, {27.5f, 25}, {27.5f, 10}, sail);
  p.Line({39, 8}, {27, 26}, 0.8f, wood);
  Flag(p, 14, 25, 2, wood, flag);
  Flag(p, 26, 25, 2, wood, flag);
  return p;
}

}  // namespace vz::levelgen
