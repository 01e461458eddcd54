#pragma once
// The playback calls shared by clips, sources and the listener. A voice is one one-shot
// in flight; its id is never reused in a run, so a stale id simply reads as finished.
#include <cstdint>

namespace vz {
class AudioClip;
}

namespace vz::audio::detail {

using VoiceId = std::uint64_t;

// 0 when the clip could not be played. Opens the silent backend if none is open.
VoiceId StartVoice(const AudioClip& clip, float volume);
void StopVoice(VoiceId voice);
bool IsVoicePlaying(VoiceId voice);
void SetVoiceVolume(VoiceId voice, float volume);
float MasterVolume();
void SetMasterVolume(float volume);
// The clip is going away: whatever plays it stops and its converted copy is dropped.
void ForgetClip(const AudioClip& clip);

}  // namespace vz::audio::detail
