#pragma once
// Painting interface pictures in code: a shader gives the colour of each pixel from its
// centre (x right, y up, in pixels); shapes are signed distances in pixels (negative
// inside) whose coverage softens their edge over one pixel.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"

namespace scenes::paint {

using Shader = std::function<vz::Color(float x, float y)>;

inline std::shared_ptr<vz::Sprite> Draw(int width, int height, const Shader& shade, vz::Vector2 pivot = {0.5f, 0.5f}) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::vector<vz::Color32> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const vz::Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      pixels[static_cast<std::size_t>(y * width + x)] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
  }
  auto texture = std::make_shared<vz::Texture2D>(width, height, std::move(pixels));
  return vz::Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, pivot);
}

// Coverage of a shape at a signed distance.
inline float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

inline vz::Color WithAlpha(vz::Color c, float a) {
  c.a *= a;
  return c;
}

// `top` laid over `bottom` (both with straight alpha).
inline vz::Color Over(const vz::Color& top, const vz::Color& bottom) {
  const float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 0.0f) return vz::Color(0, 0, 0, 0);
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// A box of half sizes (hw, hh) around (cx, cy) with corners of radius r.
inline float BoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::fabs(x - cx) - (hw - r);
  const float qy = std::fabs(y - cy) - (hh - r);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An ellipse of radii (rx, ry) around (cx, cy); close to the true distance near its edge.
inline float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
  const float nx = (x - cx) / rx, ny = (y - cy) / ry;
  const float k = std::hypot(nx, ny);
  return (k - 1.0f) * std::min(rx, ry);
}

}  // namespace scenes::paint
