/*
 * Stores preferences as rows of key, kind and value in one SQLite table. Open checks the file and
 * loads the rows into the caller's map; if the file is unreadable, it is renamed and a second
 * attempt creates a new one. Commit then writes the changed keys inside a transaction, taking
 * their current values from the map. A null db_ marks memory-only operation, in which Commit
 * reports success and Checkpoint does nothing. SQLite result codes travel up through the helpers,
 * with the problem text beside them for the log.
 */
#include "platform/storage/prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/log.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

// The value column has no declared type, so SQLite keeps each value in the type it was bound with,
// which ReadValue relies on.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
    " WITHOUT ROWID";

// A prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, so callers test get() before stepping; finalising null
  // does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The view points into SQLite's memory and lasts until the statement is stepped, reset or
// finalised, so callers copy what they keep. The byte count preserves zero bytes inside a string.
std::string_view Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// Codes that say the file itself cannot serve as the store; anything else (busy, out of
// memory, disk full) is no reason to move a player's saves aside.
bool MeansUnreadable(int rc) {
  // The low byte is the primary code; an extended code such as 267 (SQLITE_CORRUPT_VTAB) reduces
  // to 11, SQLITE_CORRUPT.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_ERROR:  // a table that is not ours
      return true;
    default:
      return false;
  }
}

// quick_check answers one row "ok", or rows naming what is damaged.
int QuickCheck(sqlite3* db, std::string& problem) {
  Statement check(db, "PRAGMA quick_check(1)");
  if (!check.get()) return sqlite3_errcode(db);
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return rc;
  std::string_view answer = Text(check.get(), 0);
  if (answer == "ok") return SQLITE_OK;
  // Copied here because the answer's memory goes away with the statement on return.
  problem = answer;
  return SQLITE_CORRUPT;
}

// Lets TryOpen skip loading from a newly created file. Selecting from a missing table would give
// SQLITE_ERROR, which MeansUnreadable counts as a reason to move the file aside.
bool HasPrefsTable(sqlite3* db) {
  Statement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
  return find.get() && sqlite3_step(find.get()) == SQLITE_ROW;
}

// The kind text and the stored type must agree, and an integer must fit an int: kind "int" with
// 3000000000 yields no value instead of a truncated one.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
  std::string_view kind = Text(row, 1);
  int type = sqlite3_column_type(row, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v >= INT_MIN && v <= INT_MAX) return PrefValue(static_cast<int>(v));
  } else if (kind == "float" && type == SQLITE_FLOAT) {
    return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
  } else if (kind == "float" && type == SQLITE_NULL) {
    return PrefValue(std::numeric_limits<float>::quiet_NaN());  // SQLite stores NaN as NULL
  } else if (kind == "string" && type == SQLITE_TEXT) {
    return PrefValue(std::string(Text(row, 2)));
  }
  return std::nullopt;
}

// A row without a readable value is logged and passed over while the others still load. Its row
// stays in the table until that key is written or deleted, or everything is cleared.
int LoadValues(sqlite3* db, PrefMap& values) {
  Statement select(db, "SELECT key, kind, value FROM prefs");
  if (!select.get()) return sqlite3_errcode(db);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key(Text(select.get(), 0));
    if (std::optional<PrefValue> value = ReadValue(select.get())) {
      values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      LogError("prefs: stored key \"" + key + "\" has no readable value; ignored");
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Fills parameters 2 and 3; WriteKey has already bound the key as 1. SQLITE_STATIC means that
// SQLite does not copy the text, so the map's string must stay unchanged until the step is done.
void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int64(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
    sqlite3_bind_double(stmt, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
}

// Runs an upsert (value given) or a delete (no value) of one key.
int WriteKey(sqlite3_stmt* stmt, const std::string& key, const PrefValue* value) {
  // A statement that has been stepped must be reset before it accepts new bindings. Clearing them
  // also drops pointers to the previous key's text.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) BindValue(stmt, *value);
  int rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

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

}  // namespace

void PrefsDatabase::Open(const fs::path& file, PrefMap& values) {
  Close();
  file_ = file;
  failing_ = false;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  std::string problem;
  int rc = TryOpen(values, problem);
  if (rc == SQLITE_OK) return;
  // Only a code that blames the file leads to a rename, and the second attempt runs only if that
  // rename worked. A busy database goes straight to memory-only operation with its file left in
  // place.
  if (MeansUnreadable(rc) && MoveAside(problem) && TryOpen(values, problem) == SQLITE_OK) return;
  LogError("prefs: cannot open the store " + file_.string() + " (" + problem +
           "); preferences are kept in memory only and will not be saved");
}

// Each step runs only if the one before it succeeded, so rc holds the first failure. On failure
// the map is emptied of partly loaded rows and the connection is closed, leaving db_ null for a
// second attempt or for memory-only operation.
int PrefsDatabase::TryOpen(PrefMap& values, std::string& problem) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;  // main thread only
  int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  // A lock held by another connection is waited on for up to about 200 milliseconds before SQLite
  // reports busy.
  if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, 200);
  // Read everything before writing anything, so a file that is moved aside stays as it was.
  if (rc == SQLITE_OK) rc = QuickCheck(db_, problem);
  if (rc == SQLITE_OK && HasPrefsTable(db_)) rc = LoadValues(db_, values);
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA journal_mode=WAL");
  // NORMAL in WAL mode survives a killed process; Save() syncs through a checkpoint.
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) rc = Exec(db_, kCreateTable);
  if (rc == SQLITE_OK) return rc;
  // The message belongs to the connection, so it is read before Close. Text already supplied by
  // QuickCheck is kept because it names the damage.
  if (problem.empty()) problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  std::replace(problem.begin(), problem.end(), '\n', ' ');  // one log line
  values.clear();
  Close();
  return rc;
}

// Keeps the unreadable file (and its journal) under a new name for inspection.
bool PrefsDatabase::MoveAside(std::string_view problem) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return false;
  const fs::path aside = AsideName(file_);
  fs::rename(file_, aside, ec);
  if (ec) return false;
  // The companions follow the main file: its log may hold commits not yet copied into it, and one
  // left behind could be matched with the fresh database of the same name.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path companion = file_.string() + suffix;
    if (fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
  }
  LogError("prefs: the store " + file_.string() + " is unreadable (" + std::string(problem) +
           "); moved it to " + aside.string() + " and started a fresh store");
  return true;
}

bool PrefsDatabase::Commit(const PrefMap& values, const PrefChanges& changes) {
  if (!db_) return true;  // memory only: nothing to write to
  std::string problem;
  int rc = WriteChanges(values, changes, problem);
  if (rc != SQLITE_OK && !failing_) {
    LogError("prefs: could not save to " + file_.string() + " (" + problem + "); will retry");
  }
  // Remembering the outcome keeps a failure repeated every frame to one log line; a success
  // re-arms the message.
  failing_ = rc != SQLITE_OK;
  return !failing_;
}

int PrefsDatabase::WriteChanges(const PrefMap& values, const PrefChanges& changes, std::string& problem) {
  // IMMEDIATE takes the write lock at the start, so a competing writer makes this step fail before
  // any row has changed.
  int rc = Exec(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = ApplyChanges(values, changes);
  if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
  if (rc == SQLITE_OK) return rc;
  // Read before the rollback, which would replace the message. Autocommit is on when BEGIN failed
  // or SQLite already rolled back by itself, and then there is no transaction to end.
  problem = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  return rc;
}

// The clear must come before the keys: after DeleteAll and then setting "a", the table is emptied
// and "a" is inserted. In the other order "a" would be lost. A key without a value in the map is
// deleted, and deleting one that has no row still succeeds.
int PrefsDatabase::ApplyChanges(const PrefMap& values, const PrefChanges& changes) {
  if (changes.clearAll) {
    if (int rc = Exec(db_, "DELETE FROM prefs"); rc != SQLITE_OK) return rc;
  }
  Statement upsert(db_,
                   "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.get() || !erase.get()) return sqlite3_errcode(db_);
  for (const std::string& key : changes.keys) {
    auto it = values.find(key);
    int rc = it == values.end() ? WriteKey(erase.get(), key, nullptr)
                                : WriteKey(upsert.get(), key, &it->second);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

void PrefsDatabase::Checkpoint() {
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

// Resetting the pointer makes a repeated call harmless, as when Open closes first and the
// destructor closes again.
void PrefsDatabase::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace vz
