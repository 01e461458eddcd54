#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/storage/texture.h"
#include "platform/ui/ui_mesh_builder.h"

namespace vz {
namespace {

std::shared_ptr<const Texture2D> TextureOf(const std::shared_ptr<Sprite>& s) { return s ? s->texture : nullptr; }

// Where a point of the rect (as fractions 0..1 of it) lands in the sprite's texture.
Vector2 UvAt(const Vector4& uv, const Vector2& fraction) {
  return {uv.x + (uv.z - uv.x) * fraction.x, uv.y + (uv.w - uv.y) * fraction.y};
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) rectTransform().set_sizeDelta(sprite->rect.size());
}

Rect Image::DrawnRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const Vector2 pivot = rectTransform().pivot();
  if (r.width / r.height > spriteAspect) {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

void Image::Populate(UiMeshBuilder& builder) {
  const Vector4 uv = sprite ? sprite->uvRect() : Vector4(0, 0, 1, 1);
  if (type == ImageType::Sliced && sprite) {
    PopulateSliced(builder, rectTransform().rect(), uv);
    return;
  }
  const Rect r = DrawnRect();
  const float amount = type == ImageType::Filled ? mathf::Clamp01(fillAmount) : 1.0f;
  if (amount <= 0.0f) return;
  if (amount < 1.0f && fillMethod == FillMethod::Radial360) {
    PopulateRadial(builder, r, uv, amount);
  } else {
    PopulateLinear(builder, r, uv, amount);
  }
}

// The part of the rect from the fill origin, as fractions of the rect.
void Image::PopulateLinear(UiMeshBuilder& builder, const Rect& r, const Vector4& uv, float amount) {
  Vector2 lo(0, 0), hi(1, 1);
  if (amount < 1.0f) {
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    if (fillOrigin == 1) {
      lo[axis] = 1.0f - amount;
    } else {
      hi[axis] = amount;
    }
  }
  const Vector2 f[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  Vector2 corners[4], uvs[4];
  for (int k = 0; k < 4; ++k) {
    corners[k] = r.min() + r.size() * f[k];
    uvs[k] = UvAt(uv, f[k]);
  }
  builder.Quad(TextureOf(sprite), corners, uvs, color);
}

// Nine quads: the corners at their own size, the edges stretched along, the middle both
// ways. A rect too small for two borders shrinks them alike, as the engines do.
void Image::PopulateSliced(UiMeshBuilder& builder, const Rect& r, const Vector4& uv) {
  const Sprite& s = *sprite;
  const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;
  Vector2 lo(s.border.x, s.border.y), hi(s.border.z, s.border.w);  // texture pixels
  Vector2 loUnits = lo / ppu, hiUnits = hi / ppu;
  for (int axis = 0; axis < 2; ++axis) {
    const float both = loUnits[axis] + hiUnits[axis];
    if (both > r.size()[axis] && both > 0.0f) {
      const float shrink = r.size()[axis] / both;
      loUnits[axis] *= shrink;
      hiUnits[axis] *= shrink;
    }
  }
  const Vector2 texels(s.rect.width, s.rect.height);
  auto fraction = [&](const Vector2& px, int axis) { return texels[axis] > 0.0f ? px[axis] / texels[axis] : 0.0f; };
  float xs[4] = {r.xMin(), r.xMin() + loUnits.x, r.xMax() - hiUnits.x, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + loUnits.y, r.yMax() - hiUnits.y, r.yMax()};
  float us[4] = {0.0f, fraction(lo, 0), 1.0f - fraction(hi, 0), 1.0f};
  float vs[4] = {0.0f, fraction(lo, 1), 1.0f - fraction(hi, 1), 1.0f};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const Vector2 corners[4] = {{xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}};
      const Vector2 uvs[4] = {UvAt(uv, {us[i], vs[j]}), UvAt(uv, {us[i], vs[j + 1]}), UvAt(uv, {us[i + 1], vs[j + 1]}),
                              UvAt(uv, {us[i + 1], vs[j]})};
      builder.Quad(TextureOf(sprite), corners, uvs, color);
    }
  }
}

// A pie slice of the rect around its centre. Angles are measured on the rect seen as a
// square, so the corners sit at the diagonals and a quarter of the fill is a quarter of
// the area's turn.
void Image::PopulateRadial(UiMeshBuilder& builder, const Rect& r, const Vector4& uv, float amount) {
  static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  const float sweep = (fillClockwise ? -360.0f : 360.0f) * amount;
  auto progress = [&](float angle) { return (angle - start) / sweep; };
  std::vector<float> angles;
  // Corners passed on the way, so the slice's edge follows the rect's outline.
  for (int turn = -2; turn <= 2; ++turn) {
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
      float a = corner + 360.0f * static_cast<float>(turn);
      if (progress(a) > 0.0f && progress(a) < 1.0f) angles.push_back(a);
    }
  }
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return progress(a) < progress(b); });
  angles.insert(angles.begin(), start);
  angles.push_back(start + sweep);

  std::vector<Vector2> ring, ringUvs;
  for (float a : angles) {
    float rad = a * mathf::kDeg2Rad;
    Vector2 d(std::cos(rad), std::sin(rad));
    d /= std::max(std::fabs(d.x), std::fabs(d.y));  // onto the square's outline
    Vector2 fraction = d * 0.5f + 0.5f;
    ring.push_back(r.min() + r.size() * fraction);
    ringUvs.push_back(UvAt(uv, fraction));
  }
  builder.Fan(TextureOf(sprite), r.center(), UvAt(uv, {0.5f, 0.5f}), ring, ringUvs, color);
}

}  // namespace vz
