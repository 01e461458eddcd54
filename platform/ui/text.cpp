/*
 * Draws a label as one quad per visible glyph. Populate resolves the font, settles the size, lays
 * the text out, then aligns the block vertically and each line horizontally before passing corners
 * to the mesh builder. The preferred sizes and the fitting search measure with the same layout
 * function. `sizeUsed_` changes only in Populate, so a new font size shows there after the next
 * draw.
 */
#include "platform/ui/text.h"

#include "platform/core/transform.h"
#include "platform/ui/ui_mesh_builder.h"

namespace vz {
namespace {

// Horizontal and vertical placement as fractions: 0 left/bottom, 0.5 centre, 1 right/top.
Vector2 AlignmentFractions(TextAlignment a) {
  // Depends on the enum listing three columns per row, top row first: BottomLeft is 6, giving (0,
  // 0), and TopRight is 2, giving (1, 1).
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

Font* Text::ResolvedFont() {
  if (font) return font.get();
  if (!resolved_) resolved_ = Font::Default();
  return resolved_.get();
}

float Text::preferredWidth() {
  Font* f = ResolvedFont();
  return f ? LayOutText(*f, DecodeUtf8(text), fontSize, 0, lineSpacing).width() : 0.0f;
}

float Text::preferredHeight() {
  Font* f = ResolvedFont();
  return f ? LayOutText(*f, DecodeUtf8(text), fontSize, 0, lineSpacing).height() : 0.0f;
}

// The largest size between the bounds at which the text fits the rect.
float Text::FittingSize(Font& f, const std::u32string& chars, const Rect& r) const {
  auto fits = [&](float size) {
    TextLayout l = LayOutText(f, chars, size, enableWordWrapping ? r.width : 0, lineSpacing);
    return l.width() <= r.width + 0.01f && l.height() <= r.height + 0.01f;
  };
  float lo = std::min(fontSizeMin, fontSizeMax), hi = std::max(fontSizeMin, fontSizeMax);
  if (fits(hi)) return hi;
  // Even the smallest size may overflow the rect; it is used regardless.
  if (!fits(lo)) return lo;
  // `lo` always fits and `hi` never does, so returning `lo` is right wherever the search stops.
  // Ten halvings narrow 18 to 72 down to about 0.05 units.
  for (int step = 0; step < 10; ++step) {
    float mid = (lo + hi) * 0.5f;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

void Text::Populate(UiMeshBuilder& builder) {
  Font* f = ResolvedFont();
  if (!f || text.empty()) return;
  const Rect r = rectTransform().rect();
  const std::u32string chars = DecodeUtf8(text);
  sizeUsed_ = enableAutoSizing ? FittingSize(*f, chars, r) : fontSize;
  const TextLayout layout = LayOutText(*f, chars, sizeUsed_, enableWordWrapping ? r.width : 0, lineSpacing);

  // Screen pixels per layout unit, for the glyphs' raster size.
  const Matrix4x4& m = transform().localToWorldMatrix();
  // Column 1 is the local y axis in world space, so its length is the vertical scale: size 36 at
  // scale 0.5 rasterises at 18 pixels.
  const float pixelSize = sizeUsed_ * glm::length(Vector3(m[1]));

  const Vector2 align = AlignmentFractions(alignment);
  // In a rect 100 high, a block 40 high has its top at yMin plus 100, 70 or 40 for top, centre and
  // bottom.
  const float top = r.yMin() + (r.height - layout.height()) * align.y + layout.height();
  const Color corners[4] = {
      enableVertexGradient ? color * colorGradient.bottomLeft : color,
      enableVertexGradient ? color * colorGradient.topLeft : color,
      enableVertexGradient ? color * colorGradient.topRight : color,
      enableVertexGradient ? color * colorGradient.bottomRight : color,
  };
  for (const TextLayout::Placed& p : layout.glyphs) {
    const Font::Glyph g = f->GlyphFor(p.codepoint, sizeUsed_, pixelSize);
    if (!g.visible) continue;
    const float lineStart = r.xMin() + (r.width - layout.lineWidths[static_cast<std::size_t>(p.line)]) * align.x;
    const Vector2 pen(lineStart + p.x, top - layout.ascent - layout.lineHeight * static_cast<float>(p.line));
    const Vector2 lo = pen + g.min, hi = pen + g.max;
    const Vector2 quad[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    // The bottom corners take the larger v, matching the corner order of `quad`.
    const Vector2 uvs[4] = {
        {g.uvMin.x, g.uvMax.y}, {g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}};
    builder.Quad(f->PageTexture(g.page), quad, uvs, corners);
  }
}

}  // namespace vz
