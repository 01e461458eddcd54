/*
 * Draws the fortress from back to front, as later shapes paint over earlier ones. The keep and its
 * tall tower come first, then the outer wall and gate house hide their lower parts, and the four
 * side towers close the front. Tower works out its roof, slits and flag from width and height, so
 * moving or resizing one needs no other numbers.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

void Tower(Picture& p, int x, int width, int height, Rgba stone, Rgba shadow, Rgba roof, Rgba slit, Rgba banner) {
  p.Rect(x, 0, width, height, stone);
  p.Rect(x + width - 1, 0, 1, height, shadow);
  Battlements(p, x, height, width, 1, 1, stone);
  p.Rect(x, height - 1, width, 1, shadow);
  PointedRoof(p, x + 1, height + 1, width - 2, static_cast<float>(width) * 0.9f, 0, roof);
  // Slits start at row 5 and repeat every 7 rows; the limit keeps their three rows below the
  // shadow line. Height 24 gives 5, 12 and 19.
  for (int y = 5; y < height - 3; y += 7) p.Rect(x + width / 2, y, 1, 3, slit);
  // Rounds the roof's height down: width 8 and height 31 give 32 + 7 = 39. The flag starts one row
  // lower, so its pole meets the tip.
  int top = height + 1 + static_cast<int>(static_cast<float>(width) * 0.9f);
  Flag(p, x + width / 2, top - 1, 3, slit, banner);
}

}  // namespace

// A great fortress: an outer wall between four towers, a tall keep behind the gate
// house, a lowered drawbridge.
Picture DrawFortress() {
  const Rgba stone = Hex(0xB4AC98), shadow = Hex(0x7E776A), roof = Hex(0xB03A2E);
  const Rgba wood = Hex(0x6B4426), slit = Hex(0x2B2B30), banner = Hex(0xF0C419), moss = Hex(0x5E8C3A);
  Picture p(58, 46);
  p.Rect(0, 0, 58, 2, moss);
  p.Rect(18, 14, 22, 16, stone);
  Battlements(p, 18, 30, 22, 2, 2, stone);
  p.RectRow(21, 18, 2, 4, 6, 4, slit);
  Tower(p, 25, 8, 31, stone, shadow, roof, slit, banner);
  p.Rect(4, 2, 50, 14, stone);
  p.Rect(4, 15, 50, 1, shadow);
  Battlements(p, 4, 16, 50, 2, 2, stone);
  p.Rect(22, 2, 14, 18, stone);
  Battlements(p, 22, 20, 14, 2, 2, stone);
  p.Arch(25, 2, 8, 11, slit);
  // Laid over the moss, directly below the gate opening that starts at row 2.
  p.Rect(25, 0, 8, 2, wood);
  p.Line({25.5f, 13}, {24, 2}, 0.6f, slit);
  p.Line({32.5f, 13}, {34, 2}, 0.6f, slit);
  Tower(p, 0, 7, 24, stone, shadow, roof, slit, banner);
  Tower(p, 51, 7, 24, stone, shadow, roof, slit, banner);
  Tower(p, 12, 6, 21, stone, shadow, roof, slit, banner);
  Tower(p, 40, 6, 21, stone, shadow, roof, slit, banner);
  return p;
}

}  // namespace vz::levelgen
