/*
 * Serves preferences from a map in memory and records which keys changed, so that a commit can
 * bring the database up to date. Getters and setters go through OpenState, which opens the default
 * file on demand; EndFrame, Save and Close push the recorded changes out. One function-local state
 * holds the map, the changes and the database, with no locking.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"
#include "platform/storage/prefs_database.h"

namespace vz {
namespace {

struct PrefsState {
  // The log is touched first so that it outlives this state at exit, when the
  // destructor may still log a failed commit.
  PrefsState() { LogVerbose("prefs: store initialised"); }
  ~PrefsState() { Close(); }

  void Commit(bool now = false) {
    // A failed commit leaves the changes pending, so a later call tries them again together with
    // newer ones.
    if (!pending.empty() && database.Commit(values, pending, now)) pending = {};
  }
  void Close() {
    if (!open) return;
    // Forces a last try even during the pause between retries. What is still pending afterwards is
    // dropped, since the map is about to be cleared.
    Commit(true);
    if (!pending.empty()) LogError("prefs: unsaved preference changes were lost at close");
    database.Close();
    values.clear();
    pending = {};
    open = false;
  }

  PrefsDatabase database;
  PrefMap values;
  // Holds keys, not values: at commit, a key found in `values` is written with its current value
  // and one absent from it is erased. Several writes to one key in a frame therefore cost one row.
  PrefChanges pending;
  bool open = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Store, "prefs", [] { PlayerPrefs::Close(); });

PrefsState& OpenState() {
  PrefsState& state = State();
  if (!state.open) PlayerPrefs::Open();
  return state;
}

template <class V>
const V* Find(std::string_view key) {
  const PrefMap& values = OpenState().values;
  auto it = values.find(key);
  // get_if gives null when the stored type differs from V, so a mismatch looks like a missing key
  // to the getters.
  return it == values.end() ? nullptr : std::get_if<V>(&it->second);
}

template <class V>
void Put(std::string_view key, V value) {
  PrefsState& state = OpenState();
  auto it = state.values.find(key);
  if (it != state.values.end()) {
    // Storing the same value with the same type again leaves nothing to commit. A different type
    // falls through and replaces the old value.
    if (const V* current = std::get_if<V>(&it->second); current && *current == value) return;
    it->second = std::move(value);
  } else {
    state.values.emplace(std::string(key), std::move(value));
  }
  if (!state.pending.keys.contains(key)) state.pending.keys.emplace(key);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return OpenState().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& state = OpenState();
  auto it = state.values.find(key);
  if (it == state.values.end()) return;
  state.values.erase(it);
  // The key must be recorded even though it has left the map: that is what makes the commit erase
  // its row.
  if (!state.pending.keys.contains(key)) state.pending.keys.emplace(key);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& state = OpenState();
  state.values.clear();
  state.pending.keys.clear();
  // The commit empties the table before applying keys, so DeleteAll followed by SetInt("a", 1) in
  // one frame leaves just "a". Earlier recorded keys are redundant and were dropped.
  state.pending.clearAll = true;
}

void PlayerPrefs::Save() {
  PrefsState& state = OpenState();
  state.Commit(true);
  // Must follow the commit, so that the checkpoint covers the changes just written.
  state.database.Checkpoint();
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  PrefsState& state = State();
  // Closing first sends pending changes to the old file, before the map is refilled from the new
  // one.
  state.Close();
  state.database.Open(file, state.values);
  state.open = true;
  LogVerbose("prefs: opened " + file.string());
}

void PlayerPrefs::Close() { State().Close(); }

void PlayerPrefs::EndFrame() {
  PrefsState& state = State();
  // Goes through State, not OpenState, so that a frame without preferences does not open the file.
  if (state.open) state.Commit();
}

std::filesystem::path PlayerPrefs::DefaultFile() { return paths::DataDir() / "prefs.sqlite"; }

}  // namespace vz
