/*
 * Draws the reward screen's sprites pixel by pixel: each builder hands paint::Draw a function from
 * a pixel's place to its colour. Outlines are signed distances, negative inside, that Cover turns
 * into alpha. Needle and Gauge also pass a pivot at the point they are centred on, so both can
 * stand on one spot while the needle turns over the band.
 */
#include "scenes/parts/reward_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/math/math.h"
#include "scenes/parts/paint.h"

namespace scenes::reward_art {
using paint::Cover;
using paint::Draw;
using paint::WithAlpha;

std::shared_ptr<vz::Sprite> Coin() {
  constexpr int kSize = 64;
  const vz::Color rim = vz::Color::FromBytes(214, 140, 20);
  const vz::Color face = vz::Color::FromBytes(255, 204, 64);
  const vz::Color shine = vz::Color::FromBytes(255, 238, 150);
  return Draw(kSize, kSize, [&](float x, float y) {
    const float c = kSize * 0.5f;
    const float d = std::hypot(x - c, y - c);
    vz::Color colour = d > c - 7.0f ? rim : face;
    // A bright crescent toward the upper left, and an inner ring.
    if (d < c - 7.0f && std::hypot(x - c + 6.0f, y - c - 6.0f) < c - 16.0f && d > c - 20.0f) colour = shine;
    // Painted after the crescent so that the ring crosses it: with c = 32 the ring covers
    // distances 16.5 to 19.5, and the crescent lies between 12 and 25.
    if (std::fabs(d - (c - 14.0f)) < 1.5f) colour = rim;
    return WithAlpha(colour, Cover(d - (c - 1.0f)));
  });
}

std::shared_ptr<vz::Sprite> Needle(int length) {
  constexpr int kWidth = static_cast<int>(2 * kNeedleHub);
  const vz::Color body = vz::Color::FromBytes(226, 80, 70);
  const vz::Color hub = vz::Color::FromBytes(40, 44, 70);
  const float height = static_cast<float>(length);
  return Draw(kWidth, length,
              [&](float x, float y) {
                const float cx = kNeedleHub;
                const float hubDistance = std::hypot(x - cx, y - cx) - (cx - 1.0f);
                // A blade tapering from the hub to a blunt tip.
                const float half = 9.0f * (1.0f - y / height) + 2.0f;
                const float blade = std::max(std::fabs(x - cx) - half, y - (height - 3.0f));
                if (hubDistance < 0.5f) return WithAlpha(hub, Cover(hubDistance));
                return WithAlpha(body, Cover(blade));
              },
              {0.5f, kNeedleHub / height});
}

std::shared_ptr<vz::Sprite> Gauge(const GaugeShape& g) {
  constexpr float kPad = 4.0f;
  // The canvas is cropped to the band: the outer corners set its width, the inner corners its
  // bottom. With span 22, inner 260 and outer 420 it is 323 by 187 pixels, and the centre lies
  // about 237 below it, hence the negative pivot.
  const float halfWidth = g.outer * std::sin(g.span * vz::mathf::kDeg2Rad) + kPad;
  const float bottom = g.inner * std::cos(g.span * vz::mathf::kDeg2Rad) - kPad;
  const int width = static_cast<int>(std::ceil(2.0f * halfWidth));
  const int height = static_cast<int>(std::ceil(g.outer + kPad - bottom));
  return Draw(width, height,
              [&](float x, float y) {
                const float dx = x - halfWidth, dy = y + bottom;
                const float r = std::hypot(dx, dy);
                // Degrees from straight up, positive to the left as the needle turns.
                const float angle = std::atan2(-dx, dy) / vz::mathf::kDeg2Rad;
                const float radial = std::max(r - g.outer, g.inner - r);
                // Degrees become arc length in pixels, so the side edges are equally soft at both
                // radii.
                const float sideways = (std::fabs(angle) - g.span) * vz::mathf::kDeg2Rad * r;
                // Left is positive, so borders must descend: with 10 and -10, angle 15 stays in
                // zone 0, 0 reaches zone 1 and -15 zone 2. Zones beyond the last colour repeat it.
                std::size_t zone = 0;
                while (zone < g.borders.size() && angle <= g.borders[zone]) ++zone;
                vz::Color colour =
                    g.colours.empty() ? vz::Color::White() : g.colours[std::min(zone, g.colours.size() - 1)];
                // Thin light seams between the zones.
                for (float border : g.borders) {
                  if (std::fabs((angle - border) * vz::mathf::kDeg2Rad * r) < 2.0f) colour = vz::Color::White();
                }
                return WithAlpha(colour, Cover(std::max(radial, sideways)));
              },
              {0.5f, -bottom / static_cast<float>(height)});
}

}  // namespace scenes::reward_art
