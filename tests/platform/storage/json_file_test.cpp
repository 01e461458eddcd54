/*
 * Writes and reads JSON files in a temporary folder and checks what is left on disk and in the
 * log. Failures come back as false or an empty optional, with a logged line naming the path, so
 * each test looks at both.
 */
#include "platform/storage/json_file.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/platform/storage/temp_dir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

class JsonFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLogCapture(true); }
  void TearDown() override { SetLogCapture(false); }
  std::size_t FilesIn(const fs::path& folder) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  TempDir dir_;
};

TEST_F(JsonFileTest, WrittenJsonReadsBackAndReplacesTheOldFile) {
  // The cache folder does not exist yet, so the write has to create it.
  const fs::path file = dir_ / "cache" / "remote.json";
  ASSERT_TRUE(WriteJsonFile(file, Json{{"b", 1}, {"a", {1.5, "x"}}}));
  ASSERT_TRUE(WriteJsonFile(file, Json{{"z", true}}));
  std::optional<Json> read = ReadJsonFile(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (Json{{"z", true}}));
  // The text on disk is fixed too: two spaces of indent and a final newline.
  EXPECT_EQ(ReadFile(file), "{\n  \"z\": true\n}\n");
  EXPECT_EQ(FilesIn(file.parent_path()), 1u) << "no temporary file is left behind";
  EXPECT_TRUE(TakeCapturedLog().empty());
}

TEST_F(JsonFileTest, AFailedWriteIsLoggedAndLeavesNoTemporaryFile) {
  const fs::path folder = dir_ / "taken";
  fs::create_directories(folder / "inside");  // a folder where the file should go
  EXPECT_FALSE(WriteTextFileAtomic(folder, "text"));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  // Only the folder "taken" remains, so the failed write cleaned up its temporary file.
  EXPECT_EQ(FilesIn(dir_.path()), 1u);
  EXPECT_NE(TakeCapturedLog().find("error: " + folder.string()), std::string::npos);
}

TEST_F(JsonFileTest, MissingAndMalformedFilesAreLoggedByName) {
  // The array is closed by a brace, so parsing fails.
  WriteFile(dir_ / "bad.json", "{\"a\": [1, 2}");
  for (const char* name : {"absent.json", "bad.json"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ReadJsonFile(dir_ / name));
    EXPECT_NE(TakeCapturedLog().find("error: " + (dir_ / name).string()), std::string::npos);
  }
}

}  // namespace
}  // namespace vz
