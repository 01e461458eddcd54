#pragma once
// The preferences store: integers, floats and strings under string keys, persisted in
// SQLite under the data directory. Reads come from memory; the writes of a frame reach
// the file in one transaction at EndFrame (and at Save and Close), so a crash loses at
// most the frame that had not ended. Types are strict: a key stored as an int reads as
// the default through GetFloat or GetString, and so on. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace vz {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Commits now and syncs the file to disk.
  static void Save();

  // Any operation opens DefaultFile() if no store is open. Opening commits and closes
  // the store that was open.
  static void Open(const std::filesystem::path& file = DefaultFile());
  // Commits and closes; the next operation opens DefaultFile() again.
  static void Close();
  // Called by the frame loop once per frame: commits the frame's writes, if any.
  static void EndFrame();

  static std::filesystem::path DefaultFile();
};

}  // namespace vz
