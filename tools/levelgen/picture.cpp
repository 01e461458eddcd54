/*
 * Rasterises shapes onto a grid of cells. Curved and slanted shapes hand Fill a test, which it
 * asks about the centre of each cell, while rectangles, repainting and mirroring work on whole
 * cell indices. Every change to a cell goes through Set, which drops anything outside the grid, so
 * shapes may hang over the border. Colours replace what was there without blending, so the order
 * of drawing calls decides what shows.
 */
#include "tools/levelgen/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz::levelgen {
namespace {

// A cell whose centre lies exactly on a shape's edge belongs to the shape, whatever the
// rounding: drawing on half coordinates then gives the cells the artist meant.
constexpr float kEdgeSlack = 1e-4f;

// Twice the signed area of the triangle o, a, b: positive when they turn counter-clockwise with y
// up.
float Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float DistanceToSegment(Point p, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float lengthSq = dx * dx + dy * dy;
  // The nearest point's place along the segment, clamped so that lines get round ends. A segment
  // of no length uses a itself instead of dividing by zero.
  float t = lengthSq > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

float NormalisedDegrees(float deg) {
  // fmod keeps the sign of its input, hence the correction: -90 becomes 270, and 360 becomes 0.
  float d = std::fmod(deg, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

// Sizes below 1 become 1. cells_ is sized from the clamped members, so they must stay declared
// before it in the class.
Picture::Picture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kClear) {}

Rgba Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
  return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Picture::Set(int x, int y, Rgba colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

template <class Inside>
void Picture::Fill(Inside inside, Rgba colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (inside(Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) Set(x, y, colour);
    }
  }
}

void Picture::Rect(int x, int y, int w, int h, Rgba colour) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) Set(i, j, colour);
  }
}

void Picture::RectRow(int x, int y, int w, int h, int stepX, int count, Rgba colour) {
  for (int k = 0; k < count; ++k) Rect(x + k * stepX, y, w, h, colour);
}

void Picture::Triangle(Point a, Point b, Point c, Rgba colour) {
  float area = Cross(a, b, c);
  // Without this, three equal corners would pass the test below for every cell and flood the grid.
  if (area == 0) return;
  // Lets the corners be given in either turning direction.
  float sign = area > 0 ? 1.0f : -1.0f;
  Fill(
      [&](Point p) {
        return sign * Cross(a, b, p) >= -kEdgeSlack && sign * Cross(b, c, p) >= -kEdgeSlack &&
               sign * Cross(c, a, p) >= -kEdgeSlack;
      },
      colour);
}

void Picture::Polygon(const std::vector<Point>& corners, Rgba colour) {
  if (corners.size() < 3) return;
  Fill(
      [&](Point p) {
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is tested too.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
          const Point& a = corners[i];
          const Point& b = corners[j];
          // Counts edges crossed to the right of the centre. The first comparison skips horizontal
          // edges, which keeps the division from zero, and counts a corner level with the centre
          // consistently. No slack applies here: between vertical edges at 0.5 and 3.5, cells 0, 1
          // and 2 are filled but not 3.
          if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
      },
      colour);
}

void Picture::Disc(Point centre, float radius, Rgba colour) { Ellipse(centre, radius, radius, colour); }

void Picture::Ellipse(Point centre, float radiusX, float radiusY, Rgba colour) {
  if (radiusX <= 0 || radiusY <= 0) return;
  Fill(
      [&](Point p) {
        float dx = (p.x - centre.x) / radiusX, dy = (p.y - centre.y) / radiusY;
        return dx * dx + dy * dy <= 1.0f + kEdgeSlack;
      },
      colour);
}

void Picture::Arc(Point centre, float inner, float outer, float fromDeg, float toDeg, Rgba colour) {
  float from = NormalisedDegrees(fromDeg);
  // A full turn would normalise to 0, so it is caught first. From 315 to 45 degrees the difference
  // of -270 becomes a span of 90.
  float span = toDeg - fromDeg >= 360.0f ? 360.0f : NormalisedDegrees(toDeg - fromDeg);
  Fill(
      [&](Point p) {
        float r = std::hypot(p.x - centre.x, p.y - centre.y);
        if (r < inner - kEdgeSlack || r > outer + kEdgeSlack) return false;
        float angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
        // Measuring from the start angle handles sectors that cross 0: with from at 315, a cell at
        // 10 degrees gives 55, within a span of 90.
        return NormalisedDegrees(angle - from) <= span + kEdgeSlack;
      },
      colour);
}

void Picture::Line(Point a, Point b, float thickness, Rgba colour) {
  Fill([&](Point p) { return DistanceToSegment(p, a, b) <= thickness / 2 + kEdgeSlack; }, colour);
}

void Picture::Arch(int x, int y, int w, int h, Rgba colour) {
  float radius = static_cast<float>(w) / 2;
  // For w 3 and h 4 the radius is 1.5, so two straight rows remain and the half disc adds a row of
  // three cells and one of a single cell. When h is less than the rounded-up radius, the disc
  // keeps its size and rises above h.
  int straight = std::max(0, h - static_cast<int>(std::ceil(radius)));
  Rect(x, y, w, straight, colour);
  Point top{static_cast<float>(x) + radius, static_cast<float>(y + straight)};
  Arc(top, 0, radius, 0, 180, colour);
}

void Picture::Replace(Rgba from, Rgba to, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (At(i, j) == from) Set(i, j, to);
    }
  }
}

void Picture::MirrorLeftToRight() {
  for (int y = 0; y < height_; ++y) {
    // Clear cells are copied as well, erasing what stood on the right. With an odd width the
    // middle column stays: of 5 columns, 0 goes to 4 and 1 to 3.
    for (int x = 0; x < width_ / 2; ++x) Set(width_ - 1 - x, y, At(x, y));
  }
}

}  // namespace vz::levelgen
