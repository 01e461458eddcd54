#pragma once
// The checks a font file must pass before stb_truetype reads it. stb_truetype trusts the
// offsets and counts inside the file, so a truncated or damaged font makes it read past
// the end; every table, record and glyph it will touch is bounds-checked here first.
// Only TrueType outlines (glyf) are taken.
#include <span>
#include <string>

namespace vz::font_file {

// What is wrong with the font, for a log line; empty when stb_truetype may read it.
std::string Problem(std::span<const unsigned char> bytes);

}  // namespace vz::font_file
