/*
 * Lays out a palace symmetric about x = 24 on a 48 x 40 grid. The body and its battlements come
 * first, so that the drums OnionDome places on row 20 replace the merlons there; the two minarets
 * are drawn last, clear of the body.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// An onion dome on a drum: the bulb, then its spike.
void OnionDome(Picture& p, float centre, int drumY, float radius, Rgba drum, Rgba dome, Rgba trim) {
  // Cut to whole cells: radius 7 gives 5 and a drum 10 wide, radius 3.5 gives 2 and a drum 4 wide.
  int half = static_cast<int>(radius * 0.75f);
  p.Rect(static_cast<int>(centre) - half, drumY, 2 * half, 3, drum);
  p.Rect(static_cast<int>(centre) - half, drumY + 2, 2 * half, 1, trim);
  // Sinks the bulb slightly into the drum. For radius 7 on row 20 its lowest point is 22.85, while
  // the drum ends at 23.
  float bulbY = static_cast<float>(drumY) + 2.5f + radius;
  p.Ellipse({centre, bulbY}, radius, radius * 0.95f, dome);
  // The spike's lower corners lie inside the ellipse, so its sides rise out of the bulb without a
  // step.
  p.Triangle({centre - radius * 0.7f, bulbY + radius * 0.6f}, {centre + radius * 0.7f, bulbY + radius * 0.6f},
             {centre, bulbY + radius * 1.9f}, dome);
}

}  // namespace

// A palace under golden onion domes: a great arch at its centre, minarets at its sides.
Picture DrawPalace() {
  const Rgba white = Hex(0xF4F1EA), gold = Hex(0xE2B33C), blue = Hex(0x2F4F8F);
  const Rgba turquoise = Hex(0x3BB3A8), sandstone = Hex(0xB5533C);
  Picture p(48, 40);
  p.Rect(0, 0, 48, 2, sandstone);
  p.Rect(7, 2, 34, 18, white);
  p.Rect(7, 19, 34, 1, turquoise);
  Battlements(p, 7, 20, 34, 1, 1, turquoise);
  p.Arch(19, 2, 10, 14, blue);
  for (int x : {10, 14, 31, 35}) {
    p.Arch(x, 3, 3, 6, blue);
    p.Arch(x, 11, 3, 5, blue);
  }
  OnionDome(p, 24, 20, 7.0f, white, gold, turquoise);
  OnionDome(p, 12, 20, 3.5f, white, gold, turquoise);
  OnionDome(p, 36, 20, 3.5f, white, gold, turquoise);
  // The balconies are one cell wider on each side, filling columns 0 to 5 and 42 to 47, so the
  // minarets cannot move outwards.
  for (int x : {1, 43}) {
    p.Rect(x, 2, 4, 26, white);
    p.RectRow(x, 10, 4, 1, 0, 1, turquoise);
    p.Rect(x, 19, 4, 1, turquoise);
    p.Rect(x - 1, 27, 6, 1, turquoise);
    p.Ellipse({static_cast<float>(x) + 2, 29.5f}, 2.2f, 2.0f, gold);
    p.Triangle({static_cast<float>(x) + 0.5f, 30.5f}, {static_cast<float>(x) + 3.5f, 30.5f},
               {static_cast<float>(x) + 2, 34}, gold);
  }
  return p;
}

}  // namespace vz::levelgen
