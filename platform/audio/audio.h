#pragma once
// The audio device: opened once at start-up, silent when there is none.
#include <cstdint>
#include <deque>
#include <string>

namespace vz::audio {

// Opens the device (SDL_mixer), or the silent backend when `silent` is set or no device
// opens (logged). Re-opening replaces the previous backend; what played stops. Without a
// call, the first sound opens the silent backend. True when a device is open.
bool Initialize(bool silent);
void Shutdown();
bool isInitialized();
bool isSilent();

// Every one-shot started, newest last, whatever the backend (the last 256 are kept).
struct PlayRecord {
  std::string clip;
  float volume = 1.0f;  // the one-shot's scale times its source's volume
  std::uint64_t voice = 0;
  bool stopped = false;  // cut short by a Stop before it ended
};
const std::deque<PlayRecord>& PlayLog();
void ClearPlayLog();

}  // namespace vz::audio
