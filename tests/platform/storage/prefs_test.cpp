/*
 * Checks that values set through PlayerPrefs keep their type, reach an SQLite file in frame-sized
 * commits and survive a close, and that an unusable store is replaced or done without. The fixture
 * opens a store in its own temporary folder before a test and closes it afterwards, capturing the
 * log in between so that tests can search it. PlayerPrefs is static, so the steps of a test share
 * its state, and closing and opening again is how a test learns what the file holds. Observer
 * reads the same file over a separate connection and so sees only what has been committed.
 */
#include "platform/storage/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <variant>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "tests/platform/storage/temp_dir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

// A second connection to the store file, as another process would see it.
class Observer {
 public:
  // The flags leave out SQLITE_OPEN_CREATE, so the file has to exist already. An empty file will
  // do, as SQLite treats it as an empty database.
  explicit Observer(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~Observer() { sqlite3_close(db_); }
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  // Gives the first column of the first row, or -1 when the statement does not compile or yields
  // no row, so a missing table cannot pass for an empty one. Finalizing also ends the read, so the
  // observer holds no lock or old snapshot between queries.
  long long Query(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    long long result = -1;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      result = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return result;
  }
  long long Rows() const { return Query("SELECT count(*) FROM prefs"); }
  // Changes whenever another connection commits.
  long long DataVersion() const { return Query("PRAGMA data_version"); }
  // ASSERT_EQ returns from this function only; the calling test is marked as failed but carries
  // on.
  void Exec(const char* sql) const { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

 private:
  sqlite3* db_ = nullptr;
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogCapture(true);
    PlayerPrefs::Open(File());
  }
  void TearDown() override {
    PlayerPrefs::Close();
    SetLogCapture(false);
  }
  fs::path File() const { return dir_ / "prefs.sqlite"; }
  // Ends no frame first, so writes still pending at this point reach the file only if Close
  // commits them. Several tests rely on that.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(File());
  }
  // Lists the stores that were moved aside. The -wal and -shm companions are left out, so one
  // set-aside store counts once however many files it has.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  // Destroyed after TearDown has run, so the store is closed before its folder is removed.
  TempDir dir_;
};

using Stored = std::variant<int, float, std::string>;

struct StoredCase {
  std::string key;
  Stored value;
};

// get_if gives null for the alternatives not held, so exactly one setter runs for a case.
void Store(const StoredCase& c) {
  if (const int* i = std::get_if<int>(&c.value)) PlayerPrefs::SetInt(c.key, *i);
  if (const float* f = std::get_if<float>(&c.value)) PlayerPrefs::SetFloat(c.key, *f);
  if (const auto* s = std::get_if<std::string>(&c.value)) PlayerPrefs::SetString(c.key, *s);
}

// Reads the key back through its own type and checks the other two give their defaults.
void ExpectStored(const StoredCase& c) {
  SCOPED_TRACE("key \"" + c.key + "\"");
  EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
  const int* i = std::get_if<int>(&c.value);
  const float* f = std::get_if<float>(&c.value);
  const auto* s = std::get_if<std::string>(&c.value);
  // The defaults 4242, 42.5 and "fallback" occur in none of the cases, so a default coming back
  // cannot be mistaken for a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt(c.key, 4242), i ? *i : 4242);
  const float readFloat = PlayerPrefs::GetFloat(c.key, 42.5f);
  // NaN compares unequal even to itself, so it needs its own check.
  if (f && std::isnan(*f)) {
    EXPECT_TRUE(std::isnan(readFloat));
  } else {
    EXPECT_EQ(readFloat, f ? *f : 42.5f);
    if (f) {
      // -0.0f equals 0.0f, so only the sign bit shows whether the minus survived.
      EXPECT_EQ(std::signbit(readFloat), std::signbit(*f));
    }
  }
  EXPECT_EQ(PlayerPrefs::GetString(c.key, "fallback"), s ? *s : "fallback");
}

// The keys are all different, so the whole list can sit in one store at once. The explicit length
// 3 keeps the nul and the 'b' after it, which a plain literal would lose.
const std::vector<StoredCase>& Cases() {
  static const std::vector<StoredCase> cases = {
      {"levelIndex", 7},
      {"zero", 0},
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"volume", 0.75f},
      {"negative zero", -0.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", -std::numeric_limits<float>::max()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"name", std::string("Hero")},
      {"empty text", std::string()},
      {"unicode ключ ☃", std::string("значение ☃")},
      {"embedded nul", std::string("a\0b", 3)},
      {"long text", std::string(20000, 'x')},
      {"", 3},
  };
  return cases;
}

TEST_F(PrefsTest, ValuesKeepTheirTypeInMemoryAndAcrossReopen) {
  for (const StoredCase& c : Cases()) Store(c);
  for (const StoredCase& c : Cases()) ExpectStored(c);
  PlayerPrefs::EndFrame();
  Reopen();
  for (const StoredCase& c : Cases()) ExpectStored(c);
  EXPECT_EQ(TakeCapturedLog().find("error"), std::string::npos);
}

TEST_F(PrefsTest, MissingKeysGiveTheDefault) {
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", -5), -5);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
  EXPECT_EQ(PlayerPrefs::GetString("absent", "1"), "1");
}

// ExpectStored also asks for the other two types, so a leftover value under the old type would
// show up. The last change has no EndFrame and reaches the file through Close.
TEST_F(PrefsTest, SettingAnotherTypeReplacesTheKeysType) {
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::EndFrame();
  PlayerPrefs::SetString("coins", "ten");
  PlayerPrefs::EndFrame();
  Reopen();
  ExpectStored({"coins", std::string("ten")});
  PlayerPrefs::SetFloat("coins", 1.5f);
  Reopen();
  ExpectStored({"coins", 1.5f});
}

TEST_F(PrefsTest, DeletionsPersistInTheOrderTheyHappened) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::EndFrame();

  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::SetInt("fresh", 3);
  PlayerPrefs::DeleteKey("fresh");  // set and deleted within one frame
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  // From here the order within a frame is what counts: a clear must drop the writes before it and
  // keep those after it. "after" therefore survives this clear but not the next one.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 4);  // written after the clear, in the same frame
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);

  PlayerPrefs::SetInt("before", 5);
  PlayerPrefs::DeleteAll();  // cleared after the write, in the same frame
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("before"));
  EXPECT_FALSE(PlayerPrefs::HasKey("after"));
}

TEST_F(PrefsTest, AFramesWritesReachTheFileTogetherAtEndFrame) {
  Observer file(File());
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::SetFloat("y", 2);
  PlayerPrefs::SetString("z", "3");
  // Zero and not -1: opening the store has already created the table, and the three pending writes
  // are not in it yet.
  EXPECT_EQ(file.Rows(), 0);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(file.Rows(), 3);
}

TEST_F(PrefsTest, FramesWithoutChangesCommitNothing) {
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::SetString("s", "same");
  PlayerPrefs::EndFrame();
  Observer file(File());
  // SQLite's data_version values can be compared only when read on the same connection, so this
  // one observer serves the whole test.
  const long long version = file.DataVersion();

  PlayerPrefs::EndFrame();
  PlayerPrefs::GetInt("x");
  PlayerPrefs::SetInt("x", 1);  // the value it already has
  PlayerPrefs::SetString("s", "same");
  PlayerPrefs::DeleteKey("never stored");
  PlayerPrefs::EndFrame();
  EXPECT_EQ(file.DataVersion(), version);

  // A real change must move the number, which shows that the equality above was not just a blind
  // counter.
  PlayerPrefs::SetInt("x", 2);
  PlayerPrefs::EndFrame();
  EXPECT_NE(file.DataVersion(), version);
}

TEST_F(PrefsTest, SaveAndCloseCommitWithoutAFrameEnd) {
  PlayerPrefs::SetInt("firstOpen", 1);
  PlayerPrefs::Save();
  // Save also moves the write-ahead log into the main file: a copy of that file alone
  // holds the key.
  TempDir copyDir;
  fs::copy_file(File(), copyDir / "copy.sqlite");
  EXPECT_EQ(Observer(copyDir / "copy.sqlite").Rows(), 1);

  PlayerPrefs::SetInt("atQuit", 2);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("firstOpen"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("atQuit"), 2);
}

TEST_F(PrefsTest, FirstUseOpensTheStoreInTheDataDirectory) {
  // The fixture's store has to be closed first, or SetInt would go to it instead of opening one in
  // the new data directory.
  PlayerPrefs::Close();
  paths::SetDataDir(dir_ / "data");
  PlayerPrefs::SetInt("lazy", 5);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.sqlite"));
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("lazy"), 5);
}

// Builds a store with enough keys to fill several pages, then scribbles over one of them.
std::string DamagedStore(const fs::path& scratch) {
  // The values alone take 400 * 40 = 16000 bytes, so the file reaches past the damaged range,
  // bytes 8192 to 8703. The start of the file stays intact, so it still looks like a database.
  // Closing before reading puts the content in the main file.
  PlayerPrefs::Open(scratch);
  for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
  PlayerPrefs::Close();
  std::string bytes = ReadFile(scratch);
  const std::size_t page = 4096;
  for (std::size_t i = 2 * page; i < 2 * page + 512 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
  return bytes;
}

// A valid database whose prefs table has the wrong columns. The temporary Observer is gone at the
// end of its statement, so the connection is closed before the file is read.
std::string ForeignDatabase(const fs::path& scratch) {
  Observer(scratch).Exec("CREATE TABLE prefs (x INTEGER)");
  return ReadFile(scratch);
}

TEST_F(PrefsTest, AnUnreadableStoreIsMovedAsideLoggedAndReplaced) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  TempDir scratch;
  // Observer cannot create a file, so ForeignDatabase needs this empty one to start from.
  WriteFile(scratch / "foreign.sqlite", "");
  const std::vector<Case> cases = {
      {"not a database", std::string(4096, '#')},
      {"damaged page", DamagedStore(scratch / "damaged.sqlite")},
      {"someone else's table", ForeignDatabase(scratch / "foreign.sqlite")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::Close();
    // Clears what the previous case left, so the single file expected below belongs to this case.
    for (const fs::path& old : AsideFiles()) fs::remove(old);
    fs::remove(File());
    WriteFile(File(), c.bytes);
    TakeCapturedLog();

    PlayerPrefs::Open(File());
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find("error: "), std::string::npos) << log;
    EXPECT_NE(log.find(File().string() + " is unreadable"), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

    // The damaged store did hold key1; the replacement starts empty and salvages nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("new", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 1);
    EXPECT_EQ(AsideFiles().size(), 1u);
  }
}

TEST_F(PrefsTest, AStoredRowThatFitsNoTypeIsNamedAndSkipped) {
  PlayerPrefs::SetInt("good", 1);
  PlayerPrefs::Close();
  // Three ways to be unfit: a type name that is not known, an int of 2^40 that exceeds 32 bits,
  // and a number in a row labelled as a string.
  Observer(File()).Exec(
      "INSERT INTO prefs VALUES ('colour', 'colour', 'red'), ('tooBig', 'int', 1099511627776),"
      " ('mislabelled', 'string', 12)");
  TakeCapturedLog();
  PlayerPrefs::Open(File());
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  const std::string log = TakeCapturedLog();
  for (const char* key : {"colour", "tooBig", "mislabelled"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_NE(log.find(std::string("error: prefs: stored key \"") + key), std::string::npos) << log;
  }
  // Bad rows cost only themselves: the store stays in place and "good" is still read.
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PrefsTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
  // A plain file stands where the store's folder would have to be, so the folder cannot be
  // created.
  WriteFile(dir_ / "not a folder", "plain file");
  PlayerPrefs::Open(dir_ / "not a folder" / "prefs.sqlite");
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("error: prefs: cannot open the store " + (dir_ / "not a folder").string()), std::string::npos)
      << log;
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::EndFrame();
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(dir_ / "not a folder"), "plain file");
}

}  // namespace
}  // namespace vz
