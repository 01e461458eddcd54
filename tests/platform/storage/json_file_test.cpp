/*
 * Checks JSON files on disk: what a write leaves behind, how a failed read or write is logged, and
 * which leftover temporaries get removed. Each test works in its own temporary folder and looks at
 * both the return value and the folder's contents. Failures are judged by the captured log, which
 * the fixture turns on before a test and off after it.
 */
#include "platform/storage/json_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Counts direct entries only, folders included, and does not descend into them.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  TempDir dir_;
};

TEST_F(JsonFileTest, WrittenJsonReadsBackAndReplacesTheOldFile) {
  const fs::path file = dir_ / "cache" / "remote.json";
  ASSERT_TRUE(WriteJsonFile(file, Json{{"b", 1}, {"a", {1.5, "x"}}}));
  ASSERT_TRUE(WriteJsonFile(file, Json{{"z", true}}));
  std::optional<Json> read = ReadJsonFile(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (Json{{"z", true}}));
  // Pins the exact text: two-space indent and a final newline.
  EXPECT_EQ(ReadFile(file), "{\n  \"z\": true\n}\n");
  EXPECT_EQ(FilesIn(file.parent_path()), 1u) << "no temporary file is left behind";
  EXPECT_TRUE(TakeCapturedLog().empty());
}

TEST_F(JsonFileTest, AFailedWriteIsLoggedAndLeavesNoTemporaryFile) {
  // The target is a folder that isn't empty, so no file can be renamed over it.
  const fs::path folder = dir_ / "taken";
  fs::create_directories(folder / "inside");  // a folder where the file should go
  EXPECT_FALSE(WriteTextFileAtomic(folder, "text"));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(FilesIn(dir_.path()), 1u);
  EXPECT_NE(TakeCapturedLog().find("error: " + folder.string()), std::string::npos);
}

// The log names the file and what is wrong, never the file's text: it may hold a key.
TEST_F(JsonFileTest, MissingAndMalformedFilesAreLoggedByNameWithoutTheirText) {
  // In the malformed case the stray brace is the 12th character of {"a": [1, 2}, so bytes are
  // counted from one.
  const struct {
    const char* name;
    const char* text;  // nullptr: no such file
    const char* problem;
  } cases[] = {
      {"absent.json", nullptr, "missing"},
      {"bad.json", "{\"a\": [1, 2}", "malformed JSON at byte 12"},
      {"SdkKey.json", "{\"sdkKey\": \"k3y-0123456789abcdefghijklmnopqrstuvwxyz0123456789", "malformed JSON at byte"},
      {"deep.json", nullptr, "nested deeper than 64 levels"},
  };
  // Written here because the table's null text makes the loop skip writing; only absent.json stays
  // missing.
  WriteFile(dir_ / "deep.json", std::string(100'000, '[') + std::string(100'000, ']'));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) WriteFile(dir_ / c.name, c.text);
    EXPECT_FALSE(ReadJsonFile(dir_ / c.name));
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find("error: " + (dir_ / c.name).string() + ": " + c.problem), std::string::npos) << log;
    EXPECT_EQ(log.find("k3y-"), std::string::npos) << log;
    EXPECT_EQ(log.find("[["), std::string::npos) << log;
  }
}

// Gives the id of a process that is already gone. Without waitpid the child would linger as a
// zombie and its id would still count as existing.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A write killed between the temporary file and the rename leaves the temporary behind.
TEST_F(JsonFileTest, TemporariesOfKilledWritersAreRemovedAndOthersKept) {
  const fs::path file = dir_ / "remote_config.json";
  const struct {
    std::string name;
    bool kept;
  } cases[] = {
      {"remote_config.json.tmp-" + std::to_string(EndedProcess()), false},
      {"remote_config.json.tmp-" + std::to_string(getpid()), true},  // this process, writing
      {"remote_config.json.tmp-1", true},                            // a process still running
      {"remote_config.json.tmp-notes", true},
      {"other.json.tmp-" + std::to_string(EndedProcess()), true},
      {"remote_config.json", true},
  };
  for (const auto& c : cases) WriteFile(dir_ / c.name, "{}");
  RemoveOrphanedTemporaries(file);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), c.kept) << c.name;
}

}  // namespace
}  // namespace vz
