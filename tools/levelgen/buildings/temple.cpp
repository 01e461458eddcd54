/*
 * Builds the temple upwards from three steps: a dark interior, the columns in front of it, the
 * frieze, then the pediment.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A marble temple: steps, eight fluted columns, a frieze and a pediment.
Picture DrawTemple() {
  const Rgba marble = Hex(0xF2EFE6), shade = Hex(0xC2BBA8), interior = Hex(0x4A4A5E);
  const Rgba terracotta = Hex(0xC0603A), gold = Hex(0xD9A93A);
  Picture p(46, 31);
  for (int step = 0; step < 3; ++step) p.Rect(step, step, 46 - 2 * step, 1, step == 1 ? shade : marble);
  p.Rect(5, 3, 36, 17, interior);
  for (int k = 0; k < 8; ++k) {
    int x = 4 + 5 * k;
    // Bases and capitals are 5 wide, the same as the column spacing, so they join into unbroken
    // rows; the interior shows through the two-cell gaps between shafts.
    p.Rect(x - 1, 3, 5, 1, marble);
    p.Rect(x, 4, 3, 15, marble);
    p.Rect(x + 1, 5, 1, 13, shade);
    p.Rect(x - 1, 19, 5, 1, marble);
  }
  p.Rect(2, 20, 42, 1, marble);
  p.Rect(2, 21, 42, 2, terracotta);
  for (int x = 3; x < 43; x += 3) p.Rect(x, 21, 1, 2, gold);
  p.Rect(2, 23, 42, 1, marble);
  // Three nested triangles, largest first, so each leaves a rim of the one beneath.
  p.Triangle({1, 24}, {45, 24}, {23, 31}, terracotta);
  p.Triangle({3.5f, 24}, {42.5f, 24}, {23, 29.5f}, marble);
  p.Triangle({8, 24.5f}, {38, 24.5f}, {23, 27.7f}, shade);
  return p;
}

}  // namespace vz::levelgen
