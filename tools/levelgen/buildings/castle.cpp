#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A castle: a battlemented curtain wall and keep between two round towers with
// pointed blue roofs, a gate with its portcullis, flags.
Picture DrawCastle() {
  const Rgba stone = Hex(0xA8A8A0), shadow = Hex(0x74746E), roof = Hex(0x3D5A98);
  const Rgba gate = Hex(0x5A3A22), flag = Hex(0xD63A2F), slit = Hex(0x2E2E34);
  Picture p(42, 35);
  p.Rect(6, 0, 30, 14, stone);
  Battlements(p, 6, 14, 30, 2, 2, stone);
  p.Rect(13, 14, 16, 10, stone);
  Battlements(p, 13, 24, 16, 2, 2, stone);
  p.Rect(6, 0, 30, 1, shadow);
  p.Arch(16, 0, 10, 10, gate);
  for (int x = 17; x < 26; x += 2) p.Replace(gate, slit, x, 0, 1, 10);
  p.Replace(gate, slit, 16, 3, 10, 1);
  p.Replace(gate, slit, 16, 6, 10, 1);
  p.Arch(20, 17, 2, 4, slit);
  for (int x : {0, 33}) {
    p.Rect(x, 0, 9, 22, stone);
    p.Rect(x, 22, 9, 1, shadow);
    PointedRoof(p, x, 23, 9, 8, 1, roof);
    p.Rect(x + 4, 6, 1, 3, slit);
    p.Rect(x + 4, 14, 1, 3, slit);
    Flag(p, x + 4, 31, 3, slit, flag);
  }
  p.RectRow(9, 6, 1, 3, 20, 2, slit);
  Flag(p, 20, 26, 4, slit, flag);
  return p;
}

}  // namespace vz::levelgen
