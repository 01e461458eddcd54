#pragma once
// The SQLite file behind PlayerPrefs. Each commit is one transaction in write-ahead-log
// mode, so a process killed at any moment leaves the last committed state intact.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace vz {

using PrefValue = std::variant<int, float, std::string>;

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using PrefMap = std::unordered_map<std::string, PrefValue, StringHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// What changed since the last commit: the keys set or deleted, after an optional clear.
struct PrefChanges {
  bool clearAll = false;
  KeySet keys;
  bool empty() const { return !clearAll && keys.empty(); }
};

class PrefsDatabase {
 public:
  PrefsDatabase() = default;
  ~PrefsDatabase() { Close(); }
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Opens or creates the file and reads every stored value into `values`. An unreadable
  // file is moved aside and replaced by a fresh one; when even that fails the store
  // keeps its values in memory only.
  void Open(const std::filesystem::path& file, PrefMap& values);
  // Writes `changes` (values taken from `values`) in one transaction. False when it
  // failed and the changes must stay pending.
  bool Commit(const PrefMap& values, const PrefChanges& changes);
  // Moves the write-ahead log into the main file, synced to disk.
  void Checkpoint();
  void Close();

 private:
  int TryOpen(PrefMap& values, std::string& problem);
  bool MoveAside(std::string_view problem);
  int WriteChanges(const PrefMap& values, const PrefChanges& changes, std::string& problem);
  int ApplyChanges(const PrefMap& values, const PrefChanges& changes);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool failing_ = false;  // the last commit failed: log again only once it recovers
};

}  // namespace vz
