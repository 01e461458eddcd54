#pragma once
// The SQLite file behind PlayerPrefs. Each commit is one transaction in write-ahead-log
// mode, so a process killed at any moment leaves the last committed state intact; the
// log is folded back into the file often, so it stays small.
//
// A damaged file, or one whose prefs table is not ours, is moved aside and replaced. A
// file that fails for any other reason (no permission, locked by another program, a
// read-only folder, a full disk) is never moved: when its values can be read they are
// loaded and the changes wait until it can be written again; when not even that, the
// run keeps its preferences in memory only and leaves the file alone.
#include <chrono>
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

  // Opens or creates the file and reads every stored value it can into `values`; every
  // outcome but a clean open is logged, saying what became of the file.
  void Open(const std::filesystem::path& file, PrefMap& values);
  // Writes `changes` (values taken from `values`) in one transaction. False when the
  // changes must stay pending: the write failed, or the store cannot be written yet.
  // After a failure the next tries come a moment apart, unless `now` asks at once.
  bool Commit(const PrefMap& values, const PrefChanges& changes, bool now = false);
  // Moves the write-ahead log into the main file, synced to disk.
  void Checkpoint();
  void Close();

 private:
  using Clock = std::chrono::steady_clock;
  enum class Access {
    Writable,
    Waiting,     // read, but not writable yet: changes wait
    MemoryOnly,  // nothing read: the file is left alone for the run
  };

  int Connect(const std::string& name, int flags, std::string& problem);
  int ReadStore(PrefMap& values, std::string& problem);
  int ReadUnlocked(PrefMap& values, std::string& problem);
  int PrepareForWriting(std::string& problem);
  bool Reconnect(std::string& problem);
  bool MoveAside(std::string_view problem);
  void WaitForWriting(const std::string& problem);
  void KeepInMemoryOnly(const std::string& problem);
  bool TryCommit(const PrefMap& values, const PrefChanges& changes, std::string& problem);
  int WriteChanges(const PrefMap& values, const PrefChanges& changes, std::string& problem);
  int ApplyChanges(const PrefMap& values, const PrefChanges& changes);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  Access access_ = Access::MemoryOnly;
  bool failing_ = false;  // the last commit failed: log again only once it recovers
  Clock::time_point nextTry_{};
};

}  // namespace vz
