#pragma once
// Lays a text out in lines: UTF-8 decoded, words wrapped at spaces to a width, hard
// breaks at '\n', with the font's advances and kerning. Positions are in layout units,
// x from the line's start, one baseline per line.
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Font;

std::u32string DecodeUtf8(std::string_view text);

struct TextLayout {
  struct Placed {
    char32_t codepoint;
    float x;
    int line;
  };
  std::vector<Placed> glyphs;
  std::vector<float> lineWidths;
  float ascent = 0, descent = 0, lineHeight = 0;

  int lineCount() const { return static_cast<int>(lineWidths.size()); }
  float width() const;
  // From the first line's top to the last line's bottom.
  float height() const;
};

// `maxWidth` <= 0: no wrapping. `lineSpacing` adds that many units between lines.
TextLayout LayOutText(const Font& font, const std::u32string& text, float size, float maxWidth, float lineSpacing = 0);

}  // namespace vz
