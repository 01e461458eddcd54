#include "platform/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/storage/texture.h"
#include "platform/ui/font_file.h"

namespace vz {
namespace {

constexpr int kPageSize = 1024;
// Leaves an empty texel between glyphs, so filtered sampling at an edge does not pick up a
// neighbour.
constexpr int kPadding = 1;
// Glyphs are rasterised at the nearest of these sizes at or above the one on screen and
// scaled down when drawn, so a pulsing label does not fill the atlas with every size.
constexpr float kRasterSizes[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96, 112, 128};

// A size of 33 gives 36; anything above 128 gives 128 and is enlarged when drawn.
float RasterSizeFor(float pixelSize) {
  for (float s : kRasterSizes) {
    if (s >= pixelSize) return s;
  }
  return kRasterSizes[std::size(kRasterSizes) - 1];
}

const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::filesystem::path& DefaultOverride() {
  static std::filesystem::path path;
  return path;
}

}  // namespace

struct Font::Atlas {
  // Must stay alive and unmoved as long as info is used: stb_truetype keeps a pointer into these
  // bytes instead of copying them.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};

  struct Entry {
    int page, x, y, w, h;  // in the page, top row first
    int x0, y0;            // box offset from the pen in raster pixels, y down
    float rasterSize;
  };
  // White texels carrying the coverage as alpha, so glyphs take the vertex colours. New
  // glyphs are written into the page's texture in place: the renderer sends only them.
  struct Page {
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(
        kPageSize, kPageSize, std::vector<std::uint8_t>(static_cast<std::size_t>(kPageSize) * kPageSize, 0));
    int penX = kPadding, penY = kPadding, rowHeight = 0;
  };
  std::map<std::pair<char32_t, float>, Entry> glyphs;
  std::vector<Page> pages;
  std::vector<unsigned char> coverage;  // one glyph's, while it is rasterised

  // Size here is the em size, not the height from ascent to descent.
  float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }

  // A place for a w x h box on the last page (a new row, or a new page, when full).
  Page& Reserve(int w, int h, int& x, int& y) {
    if (pages.empty()) pages.emplace_back();
    Page* p = &pages.back();
    // Glyphs fill rows from left to right. A 30 x 40 box on a new page lands at (1, 1) and moves
    // the pen to x 32; when the row is full, the next one starts below its tallest glyph, here at
    // y 42. Earlier rows and pages are not searched for gaps again.
    if (p->penX + w + kPadding > kPageSize) {
      p->penX = kPadding;
      p->penY += p->rowHeight + kPadding;
      p->rowHeight = 0;
    }
    if (p->penY + h + kPadding > kPageSize) {
      pages.emplace_back();
      // Taken again because adding a page may have moved the others in memory.
      p = &pages.back();
    }
    x = p->penX;
    y = p->penY;
    p->penX += w + kPadding;
    p->rowHeight = std::max(p->rowHeight, h);
    return *p;
  }

  // The box of the outline itself, in raster pixels, y down. The font's own box for the
  // glyph is not used: a damaged font can put points outside it, and the rasteriser fails
  // on points outside the bitmap it draws into.
  static bool OutlineBox(const stbtt_vertex* vertices, int count, float scale, int& x0, int& y0, int& x1, int& y1) {
    if (count <= 0) return false;
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    const auto take = [&](float x, float y) {
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    for (int i = 0; i < count; ++i) {
      take(vertices[i].x, vertices[i].y);
      if (vertices[i].type == STBTT_vcurve) take(vertices[i].cx, vertices[i].cy);
    }
    x0 = static_cast<int>(std::floor(minX * scale));
    y0 = static_cast<int>(std::floor(-maxY * scale));
    x1 = static_cast<int>(std::ceil(maxX * scale));
    y1 = static_cast<int>(std::ceil(-minY * scale));
    return true;
  }

  const Entry& Rasterise(char32_t cp, float rasterSize) {
    auto key = std::make_pair(cp, rasterSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    const float scale = Scale(rasterSize);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, stbtt_FindGlyphIndex(&info, static_cast<int>(cp)), &vertices);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    OutlineBox(vertices, count, scale, x0, y0, x1, y1);
    Entry e{0,  0,  0,         std::min(x1 - x0, kPageSize - 2 * kPadding), std::min(y1 - y0, kPageSize - 2 * kPadding),
            x0, y0, rasterSize};
    if (e.w > 0 && e.h > 0) {
      Page& page = Reserve(e.w, e.h, e.x, e.y);
      e.page = static_cast<int>(&page - pages.data());
      coverage.assign(static_cast<std::size_t>(e.w) * e.h, 0);
      stbtt__bitmap bitmap{e.w, e.h, e.w, coverage.data()};
      stbtt_Rasterize(&bitmap, 0.35f, vertices, count, scale, scale, 0.0f, 0.0f, x0, y0, 1, info.userdata);
      page.texture->SetAlpha8({e.x, e.y, e.w, e.h}, coverage);
    }
    stbtt_FreeShape(&info, vertices);
    return glyphs.emplace(key, e).first->second;
  }
};

Font::Font() : atlas_(std::make_unique<Atlas>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("font " + file.string() + ": missing");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  Atlas& a = *font->atlas_;
  a.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype trusts every offset in the file: a damaged one is refused before it reads.
  if (const std::string problem = font_file::Problem(a.data); !problem.empty()) {
    LogError("font " + file.string() + ": " + problem);
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(a.data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&a.info, a.data.data(), offset)) {
    LogError("font " + file.string() + ": not a TrueType font");
    return nullptr;
  }
  font->name_ = file.stem().string();
  return font;
}

std::filesystem::path Font::DefaultPath() {
  // The first match wins: the path set by code, the environment variable, the bundled file, then
  // the system font. The last is returned without a check, so its absence shows up as a failed
  // Load.
  if (!DefaultOverride().empty()) return DefaultOverride();
  if (const char* env = std::getenv("VZ_FONT"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path bundled = paths::AssetsDir() / "Fonts" / "Default.ttf";
  if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
  return kSystemFont;
}

void Font::SetDefaultPath(const std::filesystem::path& file) { DefaultOverride() = file; }

std::shared_ptr<Font> Font::Default() {
  static std::filesystem::path loadedFrom;
  static std::shared_ptr<Font> font;
  const std::filesystem::path wanted = DefaultPath();
  if (wanted != loadedFrom) {
    loadedFrom = wanted;
    font = Load(wanted);
    if (!font && wanted != kSystemFont) {
      LogError("text: falling back to the system font " + std::string(kSystemFont));
      font = Load(kSystemFont);
    }
    if (!font) LogError("text: no default font (install fonts-dejavu-core or set VZ_FONT); labels stay empty");
  }
  return font;
}

float Font::ascent(float size) const {
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&atlas_->info, &asc, &desc, &gap);
  return static_cast<float>(asc) * atlas_->Scale(size);
}

float Font::descent(float size) const {
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&atlas_->info, &asc, &desc, &gap);
  return static_cast<float>(desc) * atlas_->Scale(size);
}

float Font::lineHeight(float size) const {
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&atlas_->info, &asc, &desc, &gap);
  // Descent is negative below the baseline, so subtracting it adds its depth: 1900, -500 and a gap
  // of 0 give 2400 font units.
  return static_cast<float>(asc - desc + gap) * atlas_->Scale(size);
}

float Font::Advance(char32_t codepoint, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&atlas_->info, static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * atlas_->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&atlas_->info, static_cast<int>(left), static_cast<int>(right))) *
         atlas_->Scale(size);
}

Font::Glyph Font::GlyphFor(char32_t codepoint, float size, float pixelSize) {
  const Atlas::Entry& e = atlas_->Rasterise(codepoint, RasterSizeFor(pixelSize));
  Glyph g;
  if (e.w <= 0 || e.h <= 0) return g;
  const float k = size / e.rasterSize;  // raster pixels to layout units
  g.visible = true;
  // The bitmap's y runs down and the layout's runs up, so the sign flips and the box's lower edge
  // becomes min. With size 40 and raster size 20, k is 2: y0 of -14 and h of 14 give a quad from 0
  // to 28.
  g.min = {static_cast<float>(e.x0) * k, -static_cast<float>(e.y0 + e.h) * k};
  g.max = {static_cast<float>(e.x0 + e.w) * k, -static_cast<float>(e.y0) * k};
  // Page rows start at the top, so uvMin.y belongs with the quad's upper edge, max.y.
  g.uvMin = {static_cast<float>(e.x) / kPageSize, static_cast<float>(e.y) / kPageSize};
  g.uvMax = {static_cast<float>(e.x + e.w) / kPageSize, static_cast<float>(e.y + e.h) / kPageSize};
  g.page = e.page;
  return g;
}

int Font::pageCount() const { return static_cast<int>(atlas_->pages.size()); }

std::shared_ptr<const Texture2D> Font::PageTexture(int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  return atlas_->pages[static_cast<std::size_t>(page)].texture;
}

}  // namespace vz
