/*
 * Checks how Resources turns paths without an extension into typed objects, using real files in a
 * scratch folder. The fixture points the assets folder there, empties the cache and captures the
 * log. A test then writes JSON or PNG files, loads them by path and compares the result and the
 * log with what it expects. Data assets take their members from the table their type gives through
 * Fields(). Cached results outlast a change on disk, so the order of writing, loading and clearing
 * matters.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/storage/asset_ref.h"
#include "tests/platform/storage/temp_dir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

struct Palette : DataAsset {
  std::vector<int> colours;
  static const FieldTable<Palette>& Fields() {
    static const auto table = FieldTable<Palette>().Add("colours", &Palette::colours);
    return table;
  }
};

struct LevelSettings : DataAsset {
  int bricks = 10;
  float gravity = -9.81f;
  std::string title = "untitled";
  AssetRef<Palette> palette;
  AssetRef<Texture2D> picture;
  static const FieldTable<LevelSettings>& Fields() {
    static const auto table = FieldTable<LevelSettings>()
                                  .Add("bricks", &LevelSettings::bricks)
                                  .Add("gravity", &LevelSettings::gravity)
                                  .Add("title", &LevelSettings::title)
                                  .Add("palette", &LevelSettings::palette)
                                  .Add("picture", &LevelSettings::picture);
    return table;
  }
};

// Not a DataAsset: it has no name to set.
struct Plain {
  int value = 0;
  static const FieldTable<Plain>& Fields() {
    static const auto table = FieldTable<Plain>().Add("value", &Plain::value);
    return table;
  }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths::SetAssetsDir(assets_.path());
    // The cache is shared by the whole process and keyed by path and type, so entries from an
    // earlier test would answer for this folder's files unless it is emptied.
    Resources::ClearCache();
    SetLogCapture(true);
  }
  void TearDown() override {
    Resources::ClearCache();
    SetLogCapture(false);
  }
  void Asset(const std::string& path, const std::string& json) { WriteFile(assets_ / (path + ".json"), json); }

  // Writes a PNG whose rows, as stored in the file, run top to bottom.
  void Png(const std::string& path, int width, int height, const std::vector<Color32>& topRowFirst) {
    const fs::path file = assets_ / (path + ".png");
    fs::create_directories(file.parent_path());
    // A failed ASSERT here returns from Png alone; the calling test goes on with the failure
    // recorded. The stride is width * 4 because each pixel is four bytes and rows have no padding.
    ASSERT_TRUE(stbi_write_png(file.c_str(), width, height, 4, topRowFirst.data(), width * 4));
  }

  TempDir assets_;
};

TEST_F(ResourcesTest, ADataAssetGetsItsMembersAndTheNameOfItsFile) {
  Asset("Levels/Level 3", R"({"bricks": 120, "title": "Tower"})");
  LevelSettings* level = Resources::Load<LevelSettings>("Levels/Level 3");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->bricks, 120);
  EXPECT_EQ(level->title, "Tower");
  EXPECT_FLOAT_EQ(level->gravity, -9.81f);  // absent: keeps its default
  EXPECT_EQ(level->name, "Level 3");
  EXPECT_TRUE(TakeCapturedLog().empty());

  Asset("plain", R"({"value": 5})");
  ASSERT_NE(Resources::Load<Plain>("plain"), nullptr);
  EXPECT_EQ(Resources::Load<Plain>("plain")->value, 5);
}

TEST_F(ResourcesTest, AMissingOrMalformedAssetIsALoggedNull) {
  struct Case {
    const char* what;
    const char* json;  // nullptr: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "missing"},
      {"truncated", R"({"bricks": 1)", "malformed JSON"},
      {"empty", "", "malformed JSON"},
      {"an array", "[1, 2]", "must be a JSON object"},
      {"a number", "42", "must be a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = std::string("Broken/") + c.what;
    if (c.json) Asset(path, c.json);
    EXPECT_EQ(Resources::Load<LevelSettings>(path), nullptr);
    // Taking the log also empties it, so each case sees just its own messages.
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find("error: "), std::string::npos) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

TEST_F(ResourcesTest, MembersThatDoNotFitAreNamedAndTheRestLoads) {
  // The string and the number of the wrong kind leave their fields at the defaults, the integer -3
  // is accepted for a float, and speed has no entry in Fields().
  Asset("Levels/odd", R"({"bricks": "many", "gravity": -3, "title": 7, "speed": 2})");
  LevelSettings* level = Resources::Load<LevelSettings>("Levels/odd");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->bricks, 10);
  EXPECT_EQ(level->title, "untitled");
  EXPECT_FLOAT_EQ(level->gravity, -3.0f);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("error: "), std::string::npos) << log;
  EXPECT_NE(log.find("Levels/odd.json: members that do not fit their fields (skipped): bricks, title"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("warning: "), std::string::npos) << log;
  EXPECT_NE(log.find("speed"), std::string::npos) << log;
}

TEST_F(ResourcesTest, LoadsAreCachedByPathAndTypeUntilCleared) {
  // One file serves both types: each reads the member it knows and finds the other unknown, which
  // is why the log is discarded before the next step.
  Asset("shared", R"({"value": 1, "bricks": 2})");
  LevelSettings* first = Resources::Load<LevelSettings>("shared");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Resources::Load<LevelSettings>("shared"), first);
  Plain* plain = Resources::Load<Plain>("shared");
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(static_cast<void*>(plain), static_cast<void*>(first));
  TakeCapturedLog();

  // Rewriting the file does not touch the cached object: bricks stays 2 until ClearCache, then
  // reads 4.
  Asset("shared", R"({"value": 3, "bricks": 4})");
  EXPECT_EQ(Resources::Load<LevelSettings>("shared")->bricks, 2);
  // A failure is cached as well: the second call returns null again without a second message.
  EXPECT_EQ(Resources::Load<LevelSettings>("later"), nullptr);
  EXPECT_EQ(Resources::Load<LevelSettings>("later"), nullptr);
  const std::string log = TakeCapturedLog();
  // find and rfind agree when the path appears in one place; a repeated message would move the
  // last match further on.
  EXPECT_EQ(log.find("later"), log.rfind("later")) << "a failed load is logged once:\n" << log;

  Asset("later", R"({"bricks": 9})");
  Resources::ClearCache();
  EXPECT_EQ(Resources::Load<LevelSettings>("shared")->bricks, 4);
  ASSERT_NE(Resources::Load<LevelSettings>("later"), nullptr);
  EXPECT_EQ(Resources::Load<LevelSettings>("later")->bricks, 9);
}

TEST_F(ResourcesTest, PathsOutsideTheAssetsFolderAreRefused) {
  // The file really exists beside the assets folder, so a null result cannot be put down to a
  // missing file.
  WriteFile(assets_.path().parent_path() / "outside.json", R"({"value": 1})");
  // Joining an absolute path to a folder with operator/ discards the folder, so this form leads
  // outside without any "..".
  const std::string absolute = (assets_.path().parent_path() / "outside").string();
  for (const std::string& path : {std::string("../outside"), absolute}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<Plain>(path), nullptr);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_NE(TakeCapturedLog().find("not inside the assets folder"), std::string::npos);
  }
  // It lies outside the scratch folder, whose own removal would leave it behind.
  fs::remove(assets_.path().parent_path() / "outside.json");
}

TEST_F(ResourcesTest, ATextureReadsFromTheLowerLeft) {
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 128}, clear{10, 20, 30, 0};
  const Color32 white{255, 255, 255, 255}, grey{128, 128, 128, 255};
  // As the file stores it: the top row (red, green) first.
  Png("Pictures/Level 1", 2, 3, {red, green, blue, clear, white, grey});
  // Loading flips the rows: the file's last row (white, grey) becomes y = 0 and its first (red,
  // green) y = 2.
  Texture2D* picture = Resources::LoadTexture("Pictures/Level 1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 3);
  EXPECT_EQ(picture->name, "Level 1");
  EXPECT_EQ(picture->GetPixel32(0, 0), white);
  EXPECT_EQ(picture->GetPixel32(1, 0), grey);
  EXPECT_EQ(picture->GetPixel32(0, 2), red);
  EXPECT_EQ(picture->GetPixel32(1, 2), green);
  EXPECT_EQ(picture->GetPixel(0, 1), Color(0, 0, 1, 128 / 255.0f));
  // The colour survives under zero alpha, so the texture is not premultiplied.
  EXPECT_EQ(picture->GetPixel(1, 1), Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0));
  EXPECT_EQ(picture->GetPixel(5, -3), picture->GetPixel(1, 0));  // clamped to the edge

  const std::vector<Color32> bottomRowFirst = {white, grey, blue, clear, red, green};
  EXPECT_TRUE(std::equal(bottomRowFirst.begin(), bottomRowFirst.end(), picture->GetPixels32().begin(),
                         picture->GetPixels32().end()));
  // Pixel (0, 2) has index 2 * 2 + 0 = 4, and at four bytes a pixel it starts at byte 16.
  EXPECT_EQ(picture->data()[4 * 4 + 1], 0);  // red's green byte, at row 2
  EXPECT_EQ(picture->data()[4 * 4 + 0], 255);
  EXPECT_EQ(Resources::LoadTexture("Pictures/Level 1"), picture);
}

// The log names the picture and the fault in the loader's words, never bytes of the file.
TEST_F(ResourcesTest, AMissingOrBrokenTextureIsALoggedNull) {
  WriteFile(assets_ / "Pictures/broken.png", "not a png at all");
  Png("Pictures/good", 1, 1, {Color32{1, 2, 3, 255}});
  const std::string good = ReadFile(assets_ / "Pictures/good.png");
  // The header chunk takes 25 bytes: four each for length, type and checksum, and 13 of data.
  const std::size_t afterHeader = 8 + 25;                // the signature and the header chunk
  const auto withChunk = [&](const std::string& type) {  // an empty chunk of an unknown critical type
    // Four zero bytes give the length, then comes the type, then four bytes for the checksum. The
    // capital first letter of the type is what marks a PNG chunk as critical; a reader may skip
    // unknown chunks without it.
    return good.substr(0, afterHeader) + std::string(4, '\0') + type + std::string(4, '\0') + good.substr(afterHeader);
  };
  WriteFile(assets_ / "Pictures/chunk.png", withChunk("SeCr"));
  // A data chunk that claims a gigabyte in a file of a few dozen bytes.
  WriteFile(assets_ / "Pictures/long chunk.png",
            good.substr(0, afterHeader) + std::string("\x40\0\0\0IDAT", 8) + good.substr(afterHeader + 8));
  // A header that declares 10000 x 10000 pixels: a few bytes that would decode to 400 MB.
  std::string huge = good;
  // Width and height start at byte 16, after the eight-byte signature and the chunk's length and
  // type. Each is big-endian: 0x2710 is 10000. The explicit length of 8 is needed because the
  // literal holds zero bytes.
  huge.replace(16, 8, std::string("\0\0\x27\x10\0\0\x27\x10", 8));
  WriteFile(assets_ / "Pictures/huge.png", huge);
  WriteFile(assets_ / "Pictures/short chunk.png", withChunk(std::string("Se\0r", 4)));
  const struct {
    const char* path;
    const char* fault;
  } cases[] = {
      {"Pictures/absent", "missing"},
      {"Pictures/broken", "not a readable picture (not a PNG file)"},
      {"Pictures/chunk", "not a readable picture (an unknown critical PNG chunk)"},
      {"Pictures/short chunk", "not a readable picture (an unknown critical PNG chunk)"},
      {"Pictures/long chunk", "not a readable picture (a chunk claims more than the file holds)"},
      {"Pictures/huge", "not a readable picture (too large (10000 x 10000 pixels))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::LoadTexture(c.path), nullptr);
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: ")), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(c.path) + ".png: " + c.fault), std::string::npos) << log;
    // Both invented chunk types begin with these letters, so finding them would mean that bytes of
    // the file had reached the log.
    EXPECT_EQ(log.find("Se"), std::string::npos) << log;
  }
}

TEST_F(ResourcesTest, AssetRefsLoadWhatTheyNameWhenAsked) {
  Png("Pictures/tiny", 1, 1, {Color32{1, 2, 3, 255}});
  Asset("Palettes/warm", R"({"colours": [1, 2, 3]})");
  Asset("Levels/with refs", R"({"palette": "Palettes/warm", "picture": "Pictures/tiny"})");
  Asset("Levels/dangling", R"({"palette": "Palettes/none", "picture": null})");
  Asset("Levels/wrong ref", R"({"palette": 12})");

  LevelSettings* level = Resources::Load<LevelSettings>("Levels/with refs");
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->palette.get(), nullptr);
  EXPECT_EQ(level->palette->colours, (std::vector<int>{1, 2, 3}));
  // The reference goes through the same cache as a direct load, hence the same pointer.
  EXPECT_EQ(level->palette.get(), Resources::Load<Palette>("Palettes/warm"));
  ASSERT_NE(level->picture.get(), nullptr);
  EXPECT_EQ(level->picture->GetPixel32(0, 0), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(WriteFields(LevelSettings::Fields(), *level)["palette"], "Palettes/warm");
  EXPECT_TRUE(TakeCapturedLog().empty());

  LevelSettings* dangling = Resources::Load<LevelSettings>("Levels/dangling");
  ASSERT_NE(dangling, nullptr);
  // A reference to an absent asset does not stop its owner from loading; the null shows up in the
  // reference itself. A JSON null is a reference to nothing.
  EXPECT_EQ(dangling->palette.get(), nullptr);
  EXPECT_FALSE(dangling->picture);
  EXPECT_NE(TakeCapturedLog().find("Palettes/none"), std::string::npos);

  // A number does not fit a reference, so the level loads without it and the log names the member.
  EXPECT_EQ(Resources::Load<LevelSettings>("Levels/wrong ref")->palette.path, "");
  EXPECT_NE(TakeCapturedLog().find("palette"), std::string::npos);
}

TEST_F(ResourcesTest, ExistsSeesDataAssetsAndTextures) {
  Asset("Levels/a", "{}");
  Png("Pictures/b", 1, 1, {Color32{}});
  EXPECT_TRUE(Resources::Exists("Levels/a"));
  EXPECT_TRUE(Resources::Exists("Pictures/b"));
  EXPECT_FALSE(Resources::Exists("Levels/c"));
  EXPECT_FALSE(Resources::Exists("Levels"));
  // Asking about an absent path logs nothing, unlike loading it.
  EXPECT_TRUE(TakeCapturedLog().empty());
}

}  // namespace
}  // namespace vz
