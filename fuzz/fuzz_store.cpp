// The preferences store: a damaged or hostile database file is opened, read, written and
// closed as the game does at a start.
#include "fuzz/fuzz_input.h"
#include "platform/storage/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path dir = fuzz::ScratchDir() / "store";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const std::filesystem::path file = fuzz::WriteInput("store/prefs.db", data, size);
  vz::PlayerPrefs::Open(file);
  for (const char* key : {"levelIndex", "point", "sound", "glassesName", "retryInt", "playerArrangement"}) {
    (void)vz::PlayerPrefs::HasKey(key);
    (void)vz::PlayerPrefs::GetInt(key);
    (void)vz::PlayerPrefs::GetFloat(key);
    (void)vz::PlayerPrefs::GetString(key);
  }
  vz::PlayerPrefs::SetInt("levelIndex", vz::PlayerPrefs::GetInt("levelIndex"));
  vz::PlayerPrefs::EndFrame();
  vz::PlayerPrefs::Close();
  (void)vz::TakeCapturedLog();
  return 0;
}
