/*
 * Paints shapes into a square buffer of float RGBA pixels and saves it as a PNG. A shape gives
 * Fill a signed distance, negative inside, and the bounds it may touch; Fill turns the distance
 * into coverage and blends the colour over what is already there. Call order is therefore paint
 * order. Colours are stored without alpha multiplied in, and row 0 is the bottom row until
 * WritePng flips the picture.
 */
#include "tools/shopart/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace shopart {

// Below 1, k scales towards black; above 1, it moves each channel towards white by k - 1. With v =
// 0.6, k = 1.5 gives 0.6 + 0.4 * 0.5 = 0.8, and k = 2 gives full white.
Rgb Shade(Rgb c, float k) {
  auto f = [k](float v) { return std::clamp(k < 1 ? v * k : v + (1 - v) * (k - 1), 0.0f, 1.0f); };
  return {f(c.r), f(c.g), f(c.b)};
}

Canvas::Canvas(int size) : size_(size), px_(static_cast<std::size_t>(size * size), {0, 0, 0, 0}) {}

template <class Distance>
void Canvas::Fill(Distance distance, Rgb c, float alpha, Extent extent) {
  const float pixel = 1.0f / static_cast<float>(size_);
  // One pixel beyond the extent holds the whole soft edge.
  const float n = static_cast<float>(size_);
  // The pixel range is half open and cut to the canvas, so shapes may overhang its sides. At size
  // 64, an extent from 0.25 to 0.75 visits pixels 15 to 48.
  auto first = [&](float at) { return std::max(static_cast<int>(std::floor(at * n)) - 1, 0); };
  auto last = [&](float at) { return std::min(static_cast<int>(std::ceil(at * n)) + 1, size_); };
  for (int y = first(extent.y0); y < last(extent.y1); ++y) {
    for (int x = first(extent.x0); x < last(extent.x1); ++x) {
      const float u = (static_cast<float>(x) + 0.5f) * pixel, v = (static_cast<float>(y) + 0.5f) * pixel;
      // One pixel of soft edge.
      const float cover = std::clamp(0.5f - distance(u, v) / pixel, 0.0f, 1.0f) * alpha;
      if (cover <= 0) continue;
      auto& p = px_[static_cast<std::size_t>(y * size_ + x)];
      // Source-over blending with straight alpha. Half cover on an empty pixel gives alpha 0.5 and
      // exactly the colour c, so the stored black never darkens soft edges.
      const float a = cover + p[3] * (1 - cover);
      auto mix = [&](float dst, float src) { return a > 0 ? (src * cover + dst * p[3] * (1 - cover)) / a : 0; };
      p = {mix(p[0], c.r), mix(p[1], c.g), mix(p[2], c.b), a};
    }
  }
}

void Canvas::Circle(float x, float y, float radius, Rgb c, float alpha) {
  Fill([=](float u, float v) { return std::hypot(u - x, v - y) - radius; }, c, alpha,
       {x - radius, y - radius, x + radius, y + radius});
}

// Both radii must be nonzero, as they divide.
void Canvas::Ellipse(float x, float y, float rx, float ry, Rgb c) {
  // Good enough near the edge for icon sizes. The distance is short along the long axis,
  // so the soft edge may reach past the ellipse: twice its radii hold it.
  Fill([=](float u, float v) { return (std::hypot((u - x) / rx, (v - y) / ry) - 1) * std::min(rx, ry); }, c, 1,
       {x - 2 * rx, y - 2 * ry, x + 2 * rx, y + 2 * ry});
}

void Canvas::Capsule(float x0, float y0, float x1, float y1, float radius, Rgb c, float alpha) {
  Fill(
      [=](float u, float v) {
        const float dx = x1 - x0, dy = y1 - y0;
        // Clamping the projection to the segment gives the round ends. The two ends must differ,
        // since their squared distance is the divisor.
        const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(u - (x0 + t * dx), v - (y0 + t * dy)) - radius;
      },
      c, alpha,
      {std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius, std::max(y0, y1) + radius});
}

// Positive degrees turn the box counterclockwise. The extent uses the half diagonal, which holds
// the box at any angle.
void Canvas::Box(float x, float y, float hx, float hy, float degrees, float round, Rgb c, float alpha) {
  const float a = degrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  Fill(
      [=](float u, float v) {
        const float lx = (u - x) * cs + (v - y) * sn, ly = -(u - x) * sn + (v - y) * cs;
        // Measured from a box shrunk by `round`, which is taken off again at the end. With hx = hy
        // = 0.4 and round = 0.1, the point (0.5, 0) gives qx = 0.2 and a distance of 0.1.
        const float qx = std::abs(lx) - hx + round, qy = std::abs(ly) - hy + round;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
      },
      c, alpha, {x - std::hypot(hx, hy), y - std::hypot(hx, hy), x + std::hypot(hx, hy), y + std::hypot(hx, hy)});
}

// `radius` runs along the middle of the band: radius 0.3 and width 0.1 paint from 0.25 to 0.35.
void Canvas::Ring(float x, float y, float radius, float width, Rgb c) {
  const float outer = radius + width * 0.5f;
  Fill([=](float u, float v) { return std::abs(std::hypot(u - x, v - y) - radius) - width * 0.5f; }, c, 1,
       {x - outer, y - outer, x + outer, y + outer});
}

// Overwrites every pixel with an opaque one instead of blending, so it has to come before the
// shapes.
void Canvas::Gradient(Rgb bottom, Rgb top) {
  for (int y = 0; y < size_; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(size_);
    const std::array<float, 4> p = {bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                                    bottom.b + (top.b - bottom.b) * t, 1.0f};
    std::fill_n(px_.begin() + y * size_, size_, p);
  }
}

void Canvas::ClipToBox(float x, float y, float hx, float hy, float round) {
  // The mask's alpha is the box's soft coverage. Only what is painted before this call gets
  // clipped.
  Canvas mask(size_);
  mask.Box(x, y, hx, hy, 0, round, {1, 1, 1});
  for (std::size_t i = 0; i < px_.size(); ++i) px_[i][3] *= mask.px_[i][3];
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> rgba(px_.size() * 4);
  // PNG rows run top down; the canvas counts from the bottom.
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const auto& p = px_[static_cast<std::size_t>((size_ - 1 - y) * size_ + x)];
      for (int k = 0; k < 4; ++k) {
        rgba[static_cast<std::size_t>((y * size_ + x) * 4 + k)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(p[static_cast<std::size_t>(k)], 0.0f, 1.0f) * 255));
      }
    }
  }
  if (stbi_write_png(file.string().c_str(), size_, size_, 4, rgba.data(), size_ * 4) == 0) {
    std::fprintf(stderr, "shopart: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace shopart
