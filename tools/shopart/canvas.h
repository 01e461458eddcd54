#pragma once
// A small RGBA picture painted with anti-aliased shapes (signed distances), for icons.
#include <array>
#include <filesystem>
#include <vector>

namespace shopart {

struct Rgb {
  float r, g, b;
};

Rgb Shade(Rgb c, float k);  // k < 1 darker, > 1 lighter

class Canvas {
 public:
  explicit Canvas(int size);
  // Shapes in unit coordinates: (0, 0) bottom left, (1, 1) top right.
  void Circle(float x, float y, float radius, Rgb c, float alpha = 1.0f);
  void Ellipse(float x, float y, float rx, float ry, Rgb c);
  void Capsule(float x0, float y0, float x1, float y1, float radius, Rgb c, float alpha = 1.0f);
  // A box centred at (x, y) of half sizes (hx, hy), turned by `degrees`, with rounded corners.
  void Box(float x, float y, float hx, float hy, float degrees, float round, Rgb c, float alpha = 1.0f);
  void Ring(float x, float y, float radius, float width, Rgb c);
  // Paints the whole canvas, `bottom` at the bottom row fading to `top` at the top row.
  void Gradient(Rgb bottom, Rgb top);
  // Keeps only what lies inside an upright box with rounded corners: an icon's outline.
  void ClipToBox(float x, float y, float hx, float hy, float round);
  bool WritePng(const std::filesystem::path& file) const;

 private:
  // The part of the canvas a shape may cover, in unit coordinates.
  struct Extent {
    float x0, y0, x1, y1;
  };
  template <class Distance>
  void Fill(Distance distance, Rgb c, float alpha, Extent extent);
  int size_;
  std::vector<std::array<float, 4>> px_;
};

}  // namespace shopart
