#include "platform/storage/prefs_database.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/prefs_sql.h"

namespace vz {
namespace fs = std::filesystem;
using prefs_sql::Exec;
using prefs_sql::Problem;
using prefs_sql::Statement;

namespace {

// One commit a frame writes a page or so to the log: folding it into the file every
// this many pages, and cutting the file back to this size, keeps it far from filling a
// disk.
constexpr int kCheckpointPages = 128;
constexpr int kLogBytesKept = 512 * 1024;
// Between the tries of a store that cannot be written.
constexpr std::chrono::seconds kRetryPause{1};

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Two moves within the same second would get the same timestamp, so a taken name gains "-1", then
// "-2", until a free one is found.
fs::path AsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 1; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// The file as a URI that opens it read-only and without locks, journals or shared
// memory, which a read-only folder, a full disk or another program's lock may deny.
std::string UnlockedUri(const fs::path& file) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

std::string Pragma(const char* name, int value) { return "PRAGMA " + std::string(name) + "=" + std::to_string(value); }

}  // namespace

void PrefsDatabase::Open(const fs::path& file, PrefMap& values) {
  Close();
  file_ = file;
  failing_ = false;
  nextTry_ = {};
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  std::string problem;
  int rc = ReadStore(values, problem);
  if (prefs_sql::MeansDamaged(rc)) {
    if (!MoveAside(problem)) return KeepInMemoryOnly(problem + "; it could not be moved aside");
    rc = ReadStore(values, problem);
  }
  if (rc == SQLITE_OK) {
    rc = PrepareForWriting(problem);
    if (rc == SQLITE_OK) {
      access_ = Access::Writable;
      return;
    }
    Close();
    return WaitForWriting(problem);
  }
  std::string unlockedProblem;
  if (ReadUnlocked(values, unlockedProblem) == SQLITE_OK) return WaitForWriting(problem);
  KeepInMemoryOnly(problem);
}

int PrefsDatabase::Connect(const std::string& name, int flags, std::string& problem) {
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);  // main thread only
  if (rc == SQLITE_OK) return sqlite3_busy_timeout(db_, 200);
  problem = Problem(db_, rc);
  Close();
  return rc;
}

// Reads everything before writing anything, so a file that is moved aside stays as it was.
int PrefsDatabase::ReadStore(PrefMap& values, std::string& problem) {
  problem.clear();
  int rc = Connect(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
  if (rc == SQLITE_OK) rc = prefs_sql::ReadValues(db_, values, problem);
  if (rc != SQLITE_OK) {
    values.clear();
    Close();
  }
  return rc;
}

int PrefsDatabase::ReadUnlocked(PrefMap& values, std::string& problem) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return SQLITE_CANTOPEN;
  int rc = Connect(UnlockedUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, problem);
  if (rc == SQLITE_OK) rc = prefs_sql::ReadValues(db_, values, problem);
  if (rc != SQLITE_OK) values.clear();
  Close();
  return rc;
}

int PrefsDatabase::PrepareForWriting(std::string& problem) {
  // NORMAL in WAL mode survives a killed process; Save() syncs through a checkpoint.
  const std::string steps[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                               Pragma("wal_autocheckpoint", kCheckpointPages),
                               Pragma("journal_size_limit", kLogBytesKept), prefs_sql::kCreateTable};
  for (const std::string& sql : steps) {
    if (int rc = Exec(db_, sql.c_str()); rc != SQLITE_OK) {
      problem = Problem(db_, rc);
      return rc;
    }
  }
  // A file the system lets us read only is opened read-only without a word.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    problem = "the file is read-only";
    return SQLITE_READONLY;
  }
  return SQLITE_OK;
}

// The values in memory stay as they are: only the connection is made again.
bool PrefsDatabase::Reconnect(std::string& problem) {
  PrefMap unused;
  int rc = Connect(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
  if (rc == SQLITE_OK) rc = prefs_sql::ReadValues(db_, unused, problem);
  if (rc == SQLITE_OK) rc = PrepareForWriting(problem);
  if (rc != SQLITE_OK) {
    Close();
    return false;
  }
  access_ = Access::Writable;
  return true;
}

// Keeps the damaged file (and its journal) under a new name for inspection.
bool PrefsDatabase::MoveAside(std::string_view problem) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return false;
  const fs::path aside = AsideName(file_);
  fs::rename(file_, aside, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path companion = file_.string() + suffix;
    if (fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
  }
  LogError("prefs: the store " + file_.string() + " is unreadable (" + std::string(problem) + "); moved it to " +
           aside.string() + " and started a fresh store");
  return true;
}

void PrefsDatabase::WaitForWriting(const std::string& problem) {
  access_ = Access::Waiting;
  failing_ = true;  // said here: the tries that follow stay quiet until one works
  LogError("prefs: the store " + file_.string() + " can be read but not written (" + problem +
           "); its values are loaded, and changes are kept and saved once it can be written");
}

void PrefsDatabase::KeepInMemoryOnly(const std::string& problem) {
  access_ = Access::MemoryOnly;
  std::error_code ec;
  const bool exists = fs::exists(file_, ec);
  LogError("prefs: cannot open the store " + file_.string() + " (" + problem + "); " +
           (exists ? "the file is left as it is, and " : "") +
           "preferences are kept in memory only and will not be saved");
}

bool PrefsDatabase::Commit(const PrefMap& values, const PrefChanges& changes, bool now) {
  if (access_ == Access::MemoryOnly) return true;  // said at open: nothing is written this run
  if (!now && Clock::now() < nextTry_) return false;
  std::string problem;
  if ((access_ == Access::Writable || Reconnect(problem)) && TryCommit(values, changes, problem)) {
    if (failing_) Log("prefs: saving to " + file_.string() + " works again; the changes kept since are saved");
    failing_ = false;
    return true;
  }
  if (!failing_) {
    LogError("prefs: could not save to " + file_.string() + " (" + problem +
             "); the changes are kept and saved as soon as it works again");
  }
  failing_ = true;
  nextTry_ = Clock::now() + kRetryPause;
  // A connection can stay read-only, or keep a table that was replaced under it: the
  // next try makes a new one.
  Close();
  access_ = Access::Waiting;
  return false;
}

// On a full disk the space the log holds may be all a commit needs.
bool PrefsDatabase::TryCommit(const PrefMap& values, const PrefChanges& changes, std::string& problem) {
  int rc = WriteChanges(values, changes, problem);
  if ((rc & 0xff) == SQLITE_FULL &&
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
    rc = WriteChanges(values, changes, problem);
  }
  return rc == SQLITE_OK;
}

int PrefsDatabase::WriteChanges(const PrefMap& values, const PrefChanges& changes, std::string& problem) {
  int rc = Exec(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = ApplyChanges(values, changes);
  if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
  if (rc == SQLITE_OK) return rc;
  problem = Problem(db_, rc);  // before the rollback replaces the message
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  return rc;
}

int PrefsDatabase::ApplyChanges(const PrefMap& values, const PrefChanges& changes) {
  if (changes.clearAll) {
    if (int rc = Exec(db_, "DELETE FROM prefs"); rc != SQLITE_OK) return rc;
  }
  // Each preparation is checked before the next: a later success resets the error.
  Statement upsert(db_, prefs_sql::kUpsert);
  if (upsert.rc() != SQLITE_OK) return upsert.rc();
  Statement erase(db_, prefs_sql::kErase);
  if (erase.rc() != SQLITE_OK) return erase.rc();
  for (const std::string& key : changes.keys) {
    auto it = values.find(key);
    int rc = it == values.end() ? prefs_sql::WriteKey(erase.get(), key, nullptr)
                                : prefs_sql::WriteKey(upsert.get(), key, &it->second);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

void PrefsDatabase::Checkpoint() {
  if (!db_) return;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    LogWarning("prefs: could not sync " + file_.string() + " to disk (" + Problem(db_, rc) + ")");
  }
}

// Resetting the pointer makes a repeated call harmless, as when Open closes first and the
// destructor closes again.
void PrefsDatabase::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace vz
