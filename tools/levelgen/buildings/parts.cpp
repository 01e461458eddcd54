/*
 * Composes the shared pieces from plain rectangles and triangles on the caller's picture, keeping
 * no state of their own.
 */
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

void Battlements(Picture& p, int x, int y, int width, int w, int h, Rgba colour) {
  // Only whole merlons are placed: width 30 with w = 2 gives eight, flush at both ends. w must be
  // at least 1, or the loop never advances.
  for (int at = x; at + w <= x + width; at += 2 * w) p.Rect(at, y, w, h, colour);
}

void PointedRoof(Picture& p, int x, int y, int width, float height, float eaves, Rgba colour) {
  float left = static_cast<float>(x) - eaves;
  float right = static_cast<float>(x + width) + eaves;
  float base = static_cast<float>(y);
  p.Triangle({left, base}, {right, base}, {(left + right) / 2, base + height}, colour);
}

void Flag(Picture& p, int x, int y, int pole, Rgba poleColour, Rgba flagColour) {
  p.Rect(x, y, 1, pole, poleColour);
  float top = static_cast<float>(y + pole);
  float fx = static_cast<float>(x + 1);
  // The pennant flies to the right, four cells long, and hangs 2.5 rows down from the pole's top.
  p.Triangle({fx, top}, {fx, top - 2.5f}, {fx + 4, top - 1.25f}, flagColour);
}

void FramedWindow(Picture& p, int x, int y, int w, int h, Rgba frame, Rgba pane) {
  p.Rect(x, y, w + 2, h + 2, frame);
  p.Rect(x + 1, y + 1, w, h, pane);
}

}  // namespace vz::levelgen
