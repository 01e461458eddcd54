/*
 * Tests PlayerPrefs against real SQLite files in a temporary folder: values and types, the moment
 * changes reach the file, and what happens when the store is damaged, locked, unreadable or out of
 * room. PlayerPrefs is used through static calls, so its state is shared by the whole process and
 * the fixture opens and closes the store around each test. A separate SQLite connection shows what
 * has really been committed, while closing and reopening shows what can be loaded again. Problems
 * are checked through the captured log. Tests that need other permissions or limits run in a
 * forked child, which sends its findings back as text.
 */
#include "platform/storage/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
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
  // Opens without the create flag, so the file must exist already; an empty file will do, since
  // SQLite treats it as an empty database.
  explicit Observer(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~Observer() { sqlite3_close(db_); }
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  // Returns the first column of the first row, or -1 when the statement doesn't prepare or gives
  // no row. A missing table therefore reads as -1 and an empty one as 0 in a count.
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
  // Dropping the open store makes the reads that follow come from the file. Close also commits
  // pending changes, so a test that means to check EndFrame must call it first.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(File());
  }
  // Lists stores that were moved aside. Their -wal and -shm companions are left out so that one
  // moved store counts as one.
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

  TempDir dir_;
};

using Stored = std::variant<int, float, std::string>;

struct StoredCase {
  std::string key;
  Stored value;
};

void Store(const StoredCase& c) {
  // The variant holds one type at a time, so just one of these three pointers is non-null and one
  // setter runs.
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
  // The defaults 4242, 42.5 and "fallback" differ from every value in the table, so a default
  // can't be mistaken for a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt(c.key, 4242), i ? *i : 4242);
  const float readFloat = PlayerPrefs::GetFloat(c.key, 42.5f);
  // NaN compares unequal even to itself, so it needs its own check.
  if (f && std::isnan(*f)) {
    EXPECT_TRUE(std::isnan(readFloat));
  } else {
    EXPECT_EQ(readFloat, f ? *f : 42.5f);
    // -0.0 equals 0.0, so only the sign bit shows whether the sign survived.
    if (f) {
      EXPECT_EQ(std::signbit(readFloat), std::signbit(*f));
    }
  }
  EXPECT_EQ(PlayerPrefs::GetString(c.key, "fallback"), s ? *s : "fallback");
}

// Values at the edges of each type, plus awkward keys such as the empty one. The embedded nul
// passes its length of 3, because a plain literal would end at the nul and store just "a".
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
  // Nothing has ended the frame yet, so this pass sees values held in memory; the pass after
  // Reopen sees those loaded from the file.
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

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheKeysType) {
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::EndFrame();
  PlayerPrefs::SetString("coins", "ten");
  PlayerPrefs::EndFrame();
  Reopen();
  ExpectStored({"coins", std::string("ten")});
  // No EndFrame here: the Close inside Reopen has to commit the change of type.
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

  // Order within a frame matters: a key set after the clear must survive it, and a key set before
  // it must not. If the clear were always applied last, "after" would be lost; if always first,
  // "before" would come back.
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
  // The table exists but is empty: a missing one would give -1, not 0.
  EXPECT_EQ(file.Rows(), 0);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(file.Rows(), 3);
}

TEST_F(PrefsTest, FramesWithoutChangesCommitNothing) {
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::SetString("s", "same");
  PlayerPrefs::EndFrame();
  Observer file(File());
  // SQLite's data_version can only be compared between reads on the same connection, so one
  // Observer takes every reading. It is read after the first commit, which makes that commit the
  // baseline.
  const long long version = file.DataVersion();

  PlayerPrefs::EndFrame();
  PlayerPrefs::GetInt("x");
  PlayerPrefs::SetInt("x", 1);  // the value it already has
  PlayerPrefs::SetString("s", "same");
  PlayerPrefs::DeleteKey("never stored");
  PlayerPrefs::EndFrame();
  EXPECT_EQ(file.DataVersion(), version);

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
  // Copies the main file without its -wal while the store is still open, so a key that was only in
  // the log would be missing from the copy.
  fs::copy_file(File(), copyDir / "copy.sqlite");
  EXPECT_EQ(Observer(copyDir / "copy.sqlite").Rows(), 1);

  PlayerPrefs::SetInt("atQuit", 2);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("firstOpen"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("atQuit"), 2);
}

TEST_F(PrefsTest, FirstUseOpensTheStoreInTheDataDirectory) {
  PlayerPrefs::Close();
  // Nothing here creates the data folder or calls Open; the first SetInt has to do both. The last
  // GetInt, after Close, does the same for a read.
  paths::SetDataDir(dir_ / "data");
  PlayerPrefs::SetInt("lazy", 5);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.sqlite"));
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("lazy"), 5);
}

// Builds a store with enough keys to fill several pages, then scribbles over one of them.
std::string DamagedStore(const fs::path& scratch) {
  // Switches PlayerPrefs to the scratch file and leaves it closed, so the caller must open the
  // store it wants next. Closing before the read matters, as the bytes come from the main file
  // alone.
  PlayerPrefs::Open(scratch);
  for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
  PlayerPrefs::Close();
  std::string bytes = ReadFile(scratch);
  // With 4096-byte pages this overwrites bytes 8192 to 8703, the start of the third page. The
  // first two stay whole, so the file still has a valid header and looks like a database until the
  // damaged page is read.
  const std::size_t page = 4096;
  for (std::size_t i = 2 * page; i < 2 * page + 512 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
  return bytes;
}

std::string ForeignDatabase(const fs::path& scratch, const char* table) {
  // The Observer is a temporary that is destroyed at the end of this statement, so its connection
  // is closed before the file is read.
  Observer(scratch).Exec(table);
  return ReadFile(scratch);
}

// Our columns, but no key: every row reads, and every upsert fails to prepare.
constexpr const char* kKeylessTable =
    "CREATE TABLE prefs (key TEXT, kind TEXT, value); INSERT INTO prefs VALUES ('levelIndex', 'int', 3)";

TEST_F(PrefsTest, AnUnreadableStoreIsMovedAsideLoggedAndReplaced) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  TempDir scratch;
  // Created empty because Observer opens only files that exist.
  WriteFile(scratch / "foreign.sqlite", "");
  WriteFile(scratch / "keyless.sqlite", "");
  const std::vector<Case> cases = {
      {"not a database", std::string(4096, '#')},
      {"damaged page", DamagedStore(scratch / "damaged.sqlite")},
      {"someone else's table", ForeignDatabase(scratch / "foreign.sqlite", "CREATE TABLE prefs (x INTEGER)")},
      {"our columns without their key", ForeignDatabase(scratch / "keyless.sqlite", kKeylessTable)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::Close();
    // Clears the previous case's result, so that exactly one aside file can be expected each time.
    for (const fs::path& old : AsideFiles()) fs::remove(old);
    fs::remove(File());
    WriteFile(File(), c.bytes);
    // Discards earlier messages, so the checks below see only what Open logs.
    TakeCapturedLog();

    PlayerPrefs::Open(File());
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The old store must be moved byte for byte, since it may be the only copy of the player's
    // data.
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find("error: "), std::string::npos) << log;
    EXPECT_NE(log.find(File().string() + " is unreadable"), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("levelIndex"));
    PlayerPrefs::SetInt("new", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 1);
    // Still one: the replacement store opened normally and was not itself moved aside.
    EXPECT_EQ(AsideFiles().size(), 1u);
  }
}

// The table swapped under the open store: the upsert no longer prepares, and that is
// reported rather than hidden by the delete that still prepares after it.
TEST_F(PrefsTest, AWriteThatFailsIsReportedAndItsChangesWaitUntilTheyCanBeSaved) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::EndFrame();
  Observer file(File());
  file.Exec("DROP TABLE prefs");
  file.Exec(kKeylessTable);
  TakeCapturedLog();
  PlayerPrefs::SetInt("levelIndex", 4);
  PlayerPrefs::DeleteKey("kept");
  // Each of the five frames ends with the changes still unsaved, yet the failure may be logged
  // only once. The find and rfind comparison below checks that by requiring the first and last
  // match to be the same.
  for (int frame = 0; frame < 5; ++frame) PlayerPrefs::EndFrame();
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("error: prefs: could not save to " + File().string()), std::string::npos) << log;
  EXPECT_EQ(log.find("could not save"), log.rfind("could not save")) << "reported once: " << log;

  file.Exec("DROP TABLE prefs");
  // Puts back a table with a real primary key, which the upsert needs. Nothing is set again before
  // Save, so the 4 found below must come from the changes that were kept waiting.
  file.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID");
  PlayerPrefs::Save();
  EXPECT_EQ(file.Query("SELECT value FROM prefs WHERE key = 'levelIndex'"), 4);
  const std::string after = TakeCapturedLog();
  EXPECT_NE(after.find("works again"), std::string::npos) << after;
}

// A store that fails for a reason other than damage.

TEST_F(PrefsTest, AStoreLockedByAnotherProgramIsReadLeftInPlaceAndWrittenOnceFree) {
  PlayerPrefs::SetInt("levelIndex", 6);
  // Leaving write-ahead mode needs the store to have no other connection, so it is closed before
  // the journal mode is changed.
  PlayerPrefs::Close();
  Observer other(File());
  other.Exec("PRAGMA journal_mode=DELETE");  // its lock now keeps out readers too
  other.Exec("BEGIN EXCLUSIVE");
  TakeCapturedLog();
  PlayerPrefs::Open(File());
  // Read while the other connection still holds its exclusive lock.
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 6);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(
      log.find("error: prefs: the store " + File().string() + " can be read but not written (database is locked)"),
      std::string::npos)
      << log;
  EXPECT_TRUE(AsideFiles().empty());

  PlayerPrefs::SetInt("levelIndex", 7);
  // The lock is still held, so this commit can't go through; the 7 must wait for the Save after
  // COMMIT.
  PlayerPrefs::EndFrame();
  other.Exec("COMMIT");
  PlayerPrefs::Save();
  EXPECT_EQ(other.Query("SELECT value FROM prefs WHERE key = 'levelIndex'"), 7);
}

// A file one may not read, and a folder one may not write; a full disk at start. Each
// runs in a child process: as root it becomes nobody, since root reads any file.
class PrefsAccessTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    PlayerPrefs::SetInt("levelIndex", 5);
    PlayerPrefs::SetString("glassesName", "round");
    PlayerPrefs::Close();  // the child must not inherit an open connection
    // The exact bytes serve twice: to prove that the file was not touched, and as the size limit
    // of the full disk test.
    stored_ = ReadFile(File());
  }
  void TearDown() override {
    // Gives the owner full access again, as a test may have left the folder read-only and its
    // contents must be removable.
    fs::permissions(dir_.path(), fs::perms::owner_all);
    PrefsTest::TearDown();
  }
  // `body` returns what went wrong, or nothing.
  std::string InChild(const std::function<std::string()>& body) {
    // Runs `body` in a fork and brings its text back through a pipe, because a failed expectation
    // in the child would not reach the parent's test result. Permissions, limits and user changed
    // for the process there end with the child.
    const bool root = ::getuid() == 0;
    if (root) {
      // Nobody must be able to pass through the parent folder, and must own the store and its
      // folder so that the child can change their permissions.
      fs::permissions(dir_.path().parent_path(), fs::perms::owner_all | fs::perms::others_exec);
      for (const fs::path& p : {dir_.path(), File()}) EXPECT_EQ(::chown(p.c_str(), kNobody, kNobody), 0);
    }
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      // The group goes first: once the user is no longer root, the process may not change its
      // group.
      std::string verdict = root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ? "cannot become nobody" : "";
      if (verdict.empty()) {
        SetLogCapture(true);
        verdict = body();
      }
      [[maybe_unused]] ssize_t written = ::write(fds[1], verdict.data(), verdict.size());
      ::_exit(0);
    }
    ::close(fds[1]);
    std::string verdict;
    char buffer[512];
    // Ends when the write end is closed everywhere, which is why the parent closes its own copy
    // first. Reading before waitpid also keeps a long verdict from filling the pipe and blocking
    // the child for good.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      verdict.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crashed child may have written nothing, and an empty verdict would otherwise pass as
    // success.
    if (!WIFEXITED(status)) return "the child did not end normally";
    return verdict;
  }
  // Gives an empty string on success, so results can be joined with + and one verdict lists every
  // failure.
  static std::string Expect(bool holds, const std::string& what) { return holds ? "" : what + "\n"; }

  static constexpr uid_t kNobody = 65534;
  std::string stored_;
};

TEST_F(PrefsAccessTest, AStoreOneMayNotReadIsLeftAsItIsAndNotMovedAside) {
  // Mode none shuts out the owner too, so it still holds after InChild hands the file to nobody.
  fs::permissions(File(), fs::perms::none);
  const std::string verdict = InChild([this] {
    PlayerPrefs::Open(File());
    const std::string log = TakeCapturedLog();
    // A change that can't be saved: neither it nor Close may alter the file, which the parent
    // compares with stored_ afterwards.
    PlayerPrefs::SetInt("levelIndex", 0);
    PlayerPrefs::Close();
    return Expect(log.find("cannot open the store " + File().string() + " (unable to open database file: " +
                           "Permission denied); the file is left as it is") != std::string::npos,
                  "log: " + log) +
           Expect(AsideFiles().empty(), "moved aside");
  });
  EXPECT_EQ(verdict, "");
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(File()), stored_);
}

TEST_F(PrefsAccessTest, AReadOnlyFolderStillLoadsTheStoreAndSavesOnceItIsWritable) {
  const std::string verdict = InChild([this] {
    // Without write permission on the folder, SQLite can't create its journal or -wal and -shm
    // files beside the store, even though the store itself is writable.
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    PlayerPrefs::Open(File());
    std::string wrong = Expect(PlayerPrefs::GetInt("levelIndex") == 5, "not loaded") +
                        Expect(PlayerPrefs::GetString("glassesName") == "round", "not loaded");
    const std::string log = TakeCapturedLog();
    wrong += Expect(log.find("the store " + File().string() + " can be read but not written") != std::string::npos,
                    "log: " + log);
    // Set while saving is impossible; it has to stay pending until Save runs with the permission
    // restored.
    PlayerPrefs::SetInt("levelIndex", 6);
    PlayerPrefs::EndFrame();
    fs::permissions(dir_.path(), fs::perms::owner_all);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(File());
    return wrong + Expect(PlayerPrefs::GetInt("levelIndex") == 6, "not saved once writable");
  });
  EXPECT_EQ(verdict, "");
}

TEST_F(PrefsAccessTest, AFullDiskAtStartStillLoadsTheStoreAndSavesOnceThereIsRoom) {
  const std::string verdict = InChild([this] {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit. The hard limit stays as it was, because a process without
    // privileges could not raise it again for the second half of the test.
    const rlimit full{static_cast<rlim_t>(stored_.size()), limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);  // no file may grow past the store as it is
    PlayerPrefs::Open(File());
    std::string wrong = Expect(PlayerPrefs::GetInt("levelIndex") == 5, "not loaded");
    PlayerPrefs::SetInt("levelIndex", 6);
    // Several frames in a row fail to commit, and the pending 6 must outlast them all.
    for (int frame = 0; frame < 3; ++frame) PlayerPrefs::EndFrame();
    ::setrlimit(RLIMIT_FSIZE, &limit);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(File());
    return wrong + Expect(PlayerPrefs::GetInt("levelIndex") == 6, "not saved once there was room") +
           Expect(AsideFiles().empty(), "moved aside");
  });
  EXPECT_EQ(verdict, "");
}

// One commit a frame must not grow the write-ahead log toward a full disk.
TEST_F(PrefsTest, TheWriteAheadLogStaysSmallOverALongPlay) {
  const fs::path log = File().string() + "-wal";
  std::uintmax_t largest = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    PlayerPrefs::SetInt("point", frame);
    PlayerPrefs::EndFrame();
    if (fs::exists(log)) largest = std::max(largest, fs::file_size(log));
  }
  // With 4096-byte pages a log frame takes 4120 bytes, so 1500 commits of even one page would come
  // to about 6 MB if the log were never reset. Staying under 1 MiB shows that its space is reused.
  EXPECT_LT(largest, 1024u * 1024u);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 1499);
}

TEST_F(PrefsTest, AStoredRowThatFitsNoTypeIsNamedAndSkipped) {
  PlayerPrefs::SetInt("good", 1);
  PlayerPrefs::Close();
  // Three ways to be unusable: a kind that is none of the known ones, an int of 2^40, which
  // doesn't fit 32 bits, and a number labelled as a string. They are inserted while the store is
  // closed, so the next Open meets them as it loads.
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
  // Bad rows are not damage: the store stays in place and its good key still loads.
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PrefsTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
  // A plain file stands where the store's folder should be, so the path can't be created whatever
  // the user's rights, root included.
  WriteFile(dir_ / "not a folder", "plain file");
  PlayerPrefs::Open(dir_ / "not a folder" / "prefs.sqlite");
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("error: prefs: cannot open the store " + (dir_ / "not a folder").string()), std::string::npos)
      << log;
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::EndFrame();
  PlayerPrefs::Save();
  // Neither EndFrame nor Save could write anything, yet the value must still be readable for the
  // rest of the run.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(dir_ / "not a folder"), "plain file");
}

}  // namespace
}  // namespace vz
