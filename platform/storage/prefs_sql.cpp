/*
 * Reads a whole preferences store out of SQLite and writes it one key at a time, handing failures
 * up as SQLite result codes. ReadValues drives the reading: integrity check, table check, then
 * rows, each step running only if the one before gave SQLITE_OK. The checks answer SQLITE_CORRUPT
 * or SQLITE_NOTADB themselves when SQLite ran without error but the content cannot be used, and
 * MeansDamaged recognises those two codes. WriteKey works on a statement its caller prepared, so
 * one upsert or delete can serve many keys.
 */
#include "platform/storage/prefs_sql.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/core/log.h"

namespace vz::prefs_sql {
namespace {

// The view points into memory SQLite owns for the current row, so it must be used or copied before
// the next step, reset or finalise. The text is fetched before its byte count because fetching may
// convert the value and so change its length. NULL gives an empty view.
std::string_view Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// quick_check answers one row "ok", or rows naming what is damaged.
int QuickCheck(sqlite3* db, std::string& problem) {
  Statement check(db, "PRAGMA quick_check(1)");
  if (check.rc() != SQLITE_OK) return check.rc();
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return rc;
  std::string_view answer = Text(check.get(), 0);
  if (answer == "ok") return SQLITE_OK;
  problem = answer;
  return SQLITE_CORRUPT;
}

// Ours has the columns key (the primary key), kind and value, in that order; another
// table of that name would take the reads and turn every write into an error.
int CheckTable(sqlite3* db, bool& exists, std::string& problem) {
  Statement info(db, "SELECT name, pk FROM pragma_table_info('prefs')");
  if (info.rc() != SQLITE_OK) return info.rc();
  std::string columns;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    // Each column adds its name and a comma, with a star if it belongs to the primary key, so the
    // expected table spells "key*,kind,value,". A missing table yields no rows and leaves the
    // string empty, which counts as a new store and not as an error.
    columns.append(Text(info.get(), 0)).append(sqlite3_column_int(info.get(), 1) != 0 ? "*," : ",");
  }
  if (rc != SQLITE_DONE) return rc;
  exists = !columns.empty();
  if (!exists || columns == "key*,kind,value,") return SQLITE_OK;
  problem = "its prefs table is not the one this game writes";
  return SQLITE_NOTADB;
}

// The kind and SQLite's own storage type must agree, and an int must fit: kind "int" holding
// 3000000000 gives nullopt instead of a wrapped number. LoadValues then skips that one row and
// goes on.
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

// A failure part way returns its code but leaves the rows already read in `values`.
int LoadValues(sqlite3* db, PrefMap& values) {
  Statement select(db, "SELECT key, kind, value FROM prefs");
  if (select.rc() != SQLITE_OK) return select.rc();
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

// Fills parameters 2 and 3 of the upsert; WriteKey has bound the key as 1. SQLITE_STATIC makes
// SQLite keep the pointer without copying, so the string must stay alive and unchanged until the
// statement has been stepped.
int BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    int rc = sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
    return rc == SQLITE_OK ? sqlite3_bind_int64(stmt, 3, *i) : rc;
  }
  if (const float* f = std::get_if<float>(&value)) {
    int rc = sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
    return rc == SQLITE_OK ? sqlite3_bind_double(stmt, 3, *f) : rc;
  }
  const std::string& s = std::get<std::string>(value);
  int rc = sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC);
  return rc == SQLITE_OK ? sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC) : rc;
}

}  // namespace

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string Problem(sqlite3* db, int rc) {
  std::string problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, becomes 10,
  // SQLITE_IOERR. The system's own error text is added only for the codes that concern file
  // access.
  const int primary = (db ? sqlite3_extended_errcode(db) : rc) & 0xff;
  const int cause = db ? sqlite3_system_errno(db) : 0;
  if (cause != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL)) {
    problem += std::string(": ") + std::strerror(cause);
  }
  std::replace(problem.begin(), problem.end(), '\n', ' ');  // one log line
  return problem;
}

bool MeansDamaged(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

int ReadValues(sqlite3* db, PrefMap& values, std::string& problem) {
  bool hasTable = false;
  int rc = QuickCheck(db, problem);
  if (rc == SQLITE_OK) rc = CheckTable(db, hasTable, problem);
  if (rc == SQLITE_OK && hasTable) rc = LoadValues(db, values);
  // A check that found bad content has already put its own words in `problem`; SQLite is asked
  // only when it is still empty, so callers should pass it in empty.
  if (rc != SQLITE_OK && problem.empty()) problem = Problem(db, rc);
  return rc;
}

int WriteKey(sqlite3_stmt* stmt, const std::string& key, const PrefValue* value) {
  // A statement that has been stepped refuses new bindings until it is reset. Clearing then drops
  // the pointers left from the previous key, and a delete needs nothing bound but the key.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK && value) rc = BindValue(stmt, *value);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace vz::prefs_sql
