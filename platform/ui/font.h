#pragma once
// A TrueType font (stb_truetype) with glyph atlases: glyphs are rasterised on first use
// at a few pixel sizes and packed into 1024 x 1024 pages that the renderer samples.
// The default font is found at run time: $VZ_FONT, else assets/Fonts/Default.ttf, else
// DejaVu Sans Bold from the system's fonts (fonts-dejavu-core).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/math/math.h"

namespace vz {

class Texture2D;

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null (logged, naming the file) when missing or not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  // The font of DefaultPath(), or the system font (logged) when that one cannot be used;
  // null (logged once) when neither can.
  static std::shared_ptr<Font> Default();
  static void SetDefaultPath(const std::filesystem::path& file);  // empty: the search above
  static std::filesystem::path DefaultPath();

  const std::string& name() const { return name_; }

  // Metrics in layout units for a font size (the em size, as text sizes are given).
  float ascent(float size) const;
  float descent(float size) const;  // below the baseline: negative
  float lineHeight(float size) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;

  // A glyph's box around the pen on the baseline (y up), in layout units for `size`,
  // with its place in an atlas page rasterised near `pixelSize` screen pixels.
  struct Glyph {
    bool visible = false;  // spaces have no box
    Vector2 min, max;
    Vector2 uvMin, uvMax;  // uvMin is the box's top-left corner in the page
    int page = 0;
  };
  Glyph GlyphFor(char32_t codepoint, float size, float pixelSize);
  std::shared_ptr<const Texture2D> PageTexture(int page);
  int pageCount() const;

 private:
  Font();
  struct Atlas;
  std::string name_;
  std::unique_ptr<Atlas> atlas_;
};

}  // namespace vz
