/*
 * Turns UTF-8 text into positioned glyphs in two steps: bytes are decoded to code points, then
 * these are placed left to right, one run of spaces and one word at a time. A line's width is
 * recorded only when the line ends, so the number of recorded widths doubles as the index of the
 * line being filled.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/ui/font.h"

namespace vz {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xE2 gives 2. A stray
    // continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    const bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
    if (extra < 0 || truncated) {
      out.push_back(U'\uFFFD');  // a broken sequence shows as the replacement character
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits, and each continuation byte adds six more: E2 82 AC
    // goes 0x2, 0x82, 0x20AC.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a bad continuation byte only the lead is skipped, so a valid character that follows it
    // is still decoded.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

float TextLayout::width() const {
  float w = 0;
  for (float l : lineWidths) w = std::max(w, l);
  return w;
}

float TextLayout::height() const {
  if (lineWidths.empty()) return 0;
  return ascent - descent + lineHeight * static_cast<float>(lineWidths.size() - 1);
}

namespace {

struct LineBuilder {
  const Font& font;
  float size;
  TextLayout& out;
  float x = 0;
  char32_t previous = 0;

  void NewLine() {
    out.lineWidths.push_back(x);
    x = 0;
    previous = 0;
  }
  void Place(char32_t cp) {
    // `previous` is zero at a line's start, so no kerning carries over a break.
    if (previous) x += font.Kerning(previous, cp, size);
    out.glyphs.push_back({cp, x, static_cast<int>(out.lineWidths.size())});
    x += font.Advance(cp, size);
    previous = cp;
  }
  float Measure(const std::u32string& s, std::size_t from, std::size_t to) const {
    float w = 0;
    for (std::size_t i = from; i < to; ++i) {
      if (i > from) w += font.Kerning(s[i - 1], s[i], size);
      w += font.Advance(s[i], size);
    }
    return w;
  }
};

}  // namespace

TextLayout LayOutText(const Font& font, const std::u32string& text, float size, float maxWidth, float lineSpacing) {
  TextLayout out;
  out.ascent = font.ascent(size);
  out.descent = font.descent(size);
  out.lineHeight = font.lineHeight(size) + lineSpacing;
  LineBuilder line{font, size, out};
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'\n') {
      line.NewLine();
      ++i;
      continue;
    }
    // A run of spaces, then the word after it.
    std::size_t wordStart = i;
    while (wordStart < text.size() && text[wordStart] == U' ') ++wordStart;
    std::size_t wordEnd = wordStart;
    while (wordEnd < text.size() && text[wordEnd] != U' ' && text[wordEnd] != U'\n') ++wordEnd;
    const float spaces = line.Measure(text, i, wordStart);
    const float word = line.Measure(text, wordStart, wordEnd);
    // With a width of 100, x at 70, spaces of 10 and a word of 30, 110 > 100 wraps. A word too
    // wide for any line stays on a line that is still empty, and trailing spaces never cause a
    // break.
    const bool wraps = maxWidth > 0 && line.x > 0 && line.x + spaces + word > maxWidth && wordEnd > wordStart;
    if (wraps) {
      line.NewLine();  // the spaces at the break are dropped
    } else {
      for (std::size_t k = i; k < wordStart; ++k) line.Place(text[k]);
    }
    for (std::size_t k = wordStart; k < wordEnd; ++k) line.Place(text[k]);
    i = wordEnd;
  }
  // The last line has no break to end it, so it is recorded here; empty text therefore still has
  // one line, of width 0.
  out.lineWidths.push_back(line.x);
  return out;
}

}  // namespace vz
