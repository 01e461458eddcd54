/*
 * Stands in for playback with a map from voice id to an end time: Play writes an entry and
 * IsPlaying compares it with the clock, while expired entries stay until the next Play sweeps them
 * out.
 */
#include "platform/audio/silent_backend.h"

#include "platform/audio/audio_clip.h"
#include "platform/time/time.h"

namespace vz::audio {
namespace {

double Now() { return Time::realtimeSinceStartup(); }

}  // namespace

bool SilentBackend::Play(detail::VoiceId voice, const AudioClip& clip, float) {
  DropFinished();
  // A clip of length 2 started at time 10 ends at 12, and at exactly 12 it already reads as
  // finished.
  voices_[voice] = Voice{clip.id(), Now() + clip.length()};
  return true;
}

void SilentBackend::Stop(detail::VoiceId voice) { voices_.erase(voice); }

bool SilentBackend::IsPlaying(detail::VoiceId voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && Now() < it->second.endsAt;
}

void SilentBackend::Forget(const AudioClip& clip) {
  std::erase_if(voices_, [&](const auto& entry) { return entry.second.clip == clip.id(); });
}

void SilentBackend::DropFinished() {
  const double now = Now();
  std::erase_if(voices_, [&](const auto& entry) { return entry.second.endsAt <= now; });
}

}  // namespace vz::audio
