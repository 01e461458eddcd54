#pragma once
// The SQL of the preferences store: its table, reading it whole, writing one key, and
// the words of a failure. Every call reports its own failure: a statement that fails to
// prepare or bind is never hidden behind a later one that succeeds.
#include <sqlite3.h>

#include <string>

#include "platform/storage/prefs_database.h"

namespace vz::prefs_sql {

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
    " WITHOUT ROWID";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

// A prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  int rc() const { return rc_; }  // of the preparation

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

int Exec(sqlite3* db, const char* sql);

// What the last failure of `db` (or the code `rc`, without a connection) was, on one line.
std::string Problem(sqlite3* db, int rc);

// Codes that say the file itself cannot serve as the store. A store whose prefs table is
// not ours is given SQLITE_NOTADB too.
bool MeansDamaged(int rc);

// Checks the file and its table, then reads every row into `values`.
int ReadValues(sqlite3* db, PrefMap& values, std::string& problem);

// Runs an upsert (value given) or a delete (no value) of one key.
int WriteKey(sqlite3_stmt* stmt, const std::string& key, const PrefValue* value);

}  // namespace vz::prefs_sql
