// A font file: checked, loaded, measured and a few glyphs drawn into the atlas, as the
// labels do.
#include "fuzz/fuzz_input.h"
#include "platform/ui/font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput("font.ttf", data, size);
  if (const auto font = vz::Font::Load(file)) {
    (void)font->lineHeight(40);
    const char32_t text[] = {U'A', U'g', U'$', U'1', U' ', U'\u00e9', 0x1F600};
    char32_t previous = 0;
    for (char32_t c : text) {
      (void)font->Advance(c, 40);
      (void)font->Kerning(previous, c, 40);
      (void)font->GlyphFor(c, 40, 12);
      (void)font->GlyphFor(c, 40, 64);
      previous = c;
    }
    (void)font->PageTexture(0);
  }
  (void)vz::TakeCapturedLog();
  return 0;
}
