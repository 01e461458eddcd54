#pragma once
// A building drawn on the brick grid: one cell per brick, x to the right and y up, row 0
// being the ground row, as the builder places them. Shapes fill every cell whose centre
// lies inside them, so fractional coordinates give smooth pixel-art edges.
#include <vector>

#include "tools/levelgen/colour.h"

namespace vz::levelgen {

struct Point {
  float x = 0, y = 0;
};

class Picture {
 public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);  // cells outside the grid are ignored

  // Cells x..x+w-1, y..y+h-1.
  void Rect(int x, int y, int w, int h, Rgba colour);
  // `count` rects of w x h, `stepX` apart, starting at (x, y): rows of windows, merlons.
  void RectRow(int x, int y, int w, int h, int stepX, int count, Rgba colour);
  void Triangle(Point a, Point b, Point c, Rgba colour);
  void Polygon(const std::vector<Point>& corners, Rgba colour);  // even-odd fill
  void Disc(Point centre, float radius, Rgba colour);
  void Ellipse(Point centre, float radiusX, float radiusY, Rgba colour);
  // A ring sector between two radii, from one angle to the other counter-clockwise
  // (degrees, 0 along +x): arches, domes, wheels.
  void Arc(Point centre, float inner, float outer, float fromDeg, float toDeg, Rgba colour);
  void Line(Point a, Point b, float thickness, Rgba colour);
  // An arch-topped opening: a rect whose top is a half disc (doors, church windows).
  void Arch(int x, int y, int w, int h, Rgba colour);
  // Repaints the cells of one colour inside a rect: stripes and shading over a shape.
  void Replace(Rgba from, Rgba to, int x, int y, int w, int h);
  // Copies the left half onto the right half, for symmetric fronts.
  void MirrorLeftToRight();

 private:
  template <class Inside>
  void Fill(Inside inside, Rgba colour);

  int width_;
  int height_;
  std::vector<Rgba> cells_;  // row 0 first
};

}  // namespace vz::levelgen
