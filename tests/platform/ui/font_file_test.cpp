// Damaged font files: refused by name before the font reader sees them, and the default
// font falls back to the system one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/font.h"
#include "platform/ui/font_file.h"
#include "tests/support/temp_dir.h"

namespace vz {
namespace {

const std::filesystem::path kFonts = "/usr/share/fonts/truetype/dejavu";
const std::filesystem::path kSystemFont = kFonts / "DejaVuSans-Bold.ttf";

using Bytes = std::vector<unsigned char>;

Bytes Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& file, const Bytes& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // font is loaded from the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Where a table starts in the file, from its directory record.
std::size_t TableAt(const Bytes& font, const char* tag) {
  // The 12-byte header holds the table count at bytes 4 and 5, high byte first; records of 16
  // bytes follow, so record 2 starts at 12 + 32 = 44.
  const std::size_t tables = static_cast<std::size_t>(font[4] << 8 | font[5]);
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + 16 * i;
    if (std::equal(tag, tag + 4, font.begin() + static_cast<std::ptrdiff_t>(record))) {
      // The table's offset is stored at byte 8 of its record. The widening cast comes first
      // because a top byte of 0x80 or more, shifted by 24, does not fit a 32-bit int.
      return static_cast<std::size_t>(font[record + 8]) << 24 | font[record + 9] << 16 | font[record + 10] << 8 |
             font[record + 11];
    }
  }
  // Zero means that no record bears the tag.
  return 0;
}

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip leaves SetUp here and omits the test body, but TearDown still runs.
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    font_ = Read(kSystemFont);
    SetLogCapture(true);
  }
  void TearDown() override {
    // The default path is shared by the process and may name a file in dir_, which is about to be
    // deleted.
    Font::SetDefaultPath({});
    SetLogCapture(false);
  }
  Bytes font_;
  test_support::TempDir dir_{"vz-font"};
};

// The system's fonts, and the fuzzing seed: a tiny font with a kern table of its own.
TEST_F(FontFileTest, EverySystemFontAndTheFuzzSeedPassTheCheckAndLoad) {
  // The seed's path is relative, so the test has to run from the folder that holds fuzz/.
  std::vector<std::filesystem::path> files{"fuzz/corpus/font/kerned"};
  for (const auto& entry : std::filesystem::directory_iterator(kFonts)) files.push_back(entry.path());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(font_file::Problem(Read(file)), "");
    EXPECT_NE(Font::Load(file), nullptr);
  }
  const auto seed = Font::Load("fuzz/corpus/font/kerned");
  ASSERT_NE(seed, nullptr);
  // Negative kerning draws the pair closer together; zero would mean the seed's kern table was not
  // used.
  EXPECT_LT(seed->Kerning(U'A', U'g', 1000), 0.0f);
}

TEST_F(FontFileTest, ATruncatedOrDamagedFontIsRefusedNamingTheFileAndWhatIsWrong) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* logged;
  };
  const std::size_t size = font_.size();
  auto truncated = [&](std::size_t n) { return Bytes(font_.begin(), font_.begin() + static_cast<std::ptrdiff_t>(n)); };
  Bytes manyGlyphs = font_;  // maxp claims every glyph there can be
  // Bytes 4 and 5 of maxp are the glyph count, here 0xFFFF = 65535, more than the per-glyph tables
  // have room for.
  manyGlyphs[TableAt(font_, "maxp") + 4] = manyGlyphs[TableAt(font_, "maxp") + 5] = 0xFF;
  Bytes farGlyph = font_;  // the second glyph's end lies far past the glyf table
  const std::size_t loca = TableAt(font_, "loca");
  // Read as one four-byte offset, 0x7F7F7F7F is 2139062143.
  for (std::size_t k = 4; k < 8; ++k) farGlyph[loca + k] = 0x7F;
  // 100 bytes hold the header and five whole records, ending at 12 + 80 = 92, so the cut falls
  // inside the sixth.
  const Case cases[] = {
      {"empty", {}, "the file header runs past the end"},
      {"a header only", truncated(12), "the file header runs past the end"},
      {"the directory cut", truncated(100), "the table directory runs past the end"},
      {"tables cut", truncated(size / 2), "table runs past the end"},
      {"the outlines cut", truncated(TableAt(font_, "glyf") + 100), "table runs past the end"},
      {"glyph count beyond the tables", manyGlyphs, "is short"},
      {"a glyph outside its table", farGlyph, "lies outside the 'glyf' table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir_ / "Broken.ttf";
    Write(file, c.bytes);
    EXPECT_EQ(Font::Load(file), nullptr);
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find("font " + file.string() + ": "), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

TEST_F(FontFileTest, ADefaultFontThatCannotBeUsedFallsBackToTheSystemFont) {
  const std::filesystem::path file = dir_ / "Default.ttf";
  Write(file, Bytes(font_.begin(), font_.begin() + 4096));
  Font::SetDefaultPath(file);
  const std::shared_ptr<Font> font = Font::Default();
  ASSERT_NE(font, nullptr);
  // The name shows which file was used in the end.
  EXPECT_EQ(font->name(), "DejaVuSans-Bold");
  EXPECT_GT(font->Advance(U'W', 20), 0.0f);
  // Both steps are logged: why the chosen file was refused, and that another took its place.
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("font " + file.string() + ": "), std::string::npos) << log;
  EXPECT_NE(log.find("falling back to the system font"), std::string::npos) << log;
}

}  // namespace
}  // namespace vz
