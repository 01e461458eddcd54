#pragma once
// Pieces several buildings share: battlements, pointed roofs, flags, framed windows.
#include "tools/levelgen/picture.h"

namespace vz::levelgen {

// Merlons of w x h along a wall top from x to x + width, one every 2w.
void Battlements(Picture& p, int x, int y, int width, int w, int h, Rgba colour);

// A pointed roof of `height` standing on cells x..x+width-1 at row y, overhanging by
// `eaves` on both sides.
void PointedRoof(Picture& p, int x, int y, int width, float height, float eaves, Rgba colour);

// A pennant on a pole whose foot is at (x, y).
void Flag(Picture& p, int x, int y, int pole, Rgba poleColour, Rgba flagColour);

// A w x h pane inside a one-cell frame, lower-left frame cell at (x, y).
void FramedWindow(Picture& p, int x, int y, int w, int h, Rgba frame, Rgba pane);

}  // namespace vz::levelgen
