/*
 * Owns the one audio backend of the process and passes voice calls on to it. StartVoice hands out
 * the ids, opens a silent backend if there is none, and logs what started. The other voice calls
 * do nothing while no backend is open. The master volume is kept beside the backend, so it
 * outlives a shutdown or a re-opening.
 */
#include "platform/audio/audio.h"

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/backend.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/silent_backend.h"
#include "platform/audio/voices.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace vz::audio {
namespace {

constexpr std::size_t kPlayLogSize = 256;

struct AudioState {
  std::unique_ptr<Backend> backend;
  bool silent = true;
  float masterVolume = 1.0f;
  detail::VoiceId nextVoice = 1;
  std::deque<PlayRecord> log;
};

// Never destroyed: clips and sources may still call in from static destructors.
AudioState& S() {
  static auto* state = new AudioState();
  return *state;
}

Backend& Ensure() {
  // Initialize always leaves a backend behind, the silent one at worst, so the dereference below
  // is valid.
  if (!S().backend) Initialize(true);
  return *S().backend;
}

PlayRecord* RecordOf(detail::VoiceId voice) {
  // Searches from the newest record; a voice whose record was already pushed out gives null.
  for (auto it = S().log.rbegin(); it != S().log.rend(); ++it) {
    if (it->voice == voice) return &*it;
  }
  return nullptr;
}

void Record(const AudioClip& clip, float volume, detail::VoiceId voice) {
  S().log.push_back(PlayRecord{clip.name(), volume, voice, false});
  // The 257th record pushes out the oldest.
  if (S().log.size() > kPlayLogSize) S().log.pop_front();
}

// What plays stops before the clips it plays are forgotten (the caches go later).
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "audio", [] {
  Shutdown();
  S().log.clear();
  S().masterVolume = 1.0f;
});

}  // namespace

bool Initialize(bool silent) {
  // The old backend is destroyed before another opens, so two never exist together.
  Shutdown();
  AudioState& s = S();
  if (!silent) {
    std::string error;
    s.backend = MixerBackend::Open(error);
    if (!s.backend) LogWarning("audio: no audio device (" + error + "); sounds are silent");
  }
  // Must be read before the silent backend fills the pointer, or it would be false every time.
  s.silent = !s.backend;
  if (s.silent) s.backend = std::make_unique<SilentBackend>();
  // A new backend has not seen a volume set earlier, so it is handed over here.
  s.backend->SetMasterVolume(s.masterVolume);
  FrameLoop::AddHook(FramePhase::Quit, "audio", [] { Shutdown(); });
  return !s.silent;
}

void Shutdown() {
  S().backend.reset();
  S().silent = true;
}

bool isInitialized() { return S().backend != nullptr; }
bool isSilent() { return S().silent; }
const std::deque<PlayRecord>& PlayLog() { return S().log; }
void ClearPlayLog() { S().log.clear(); }

namespace detail {

VoiceId StartVoice(const AudioClip& clip, float volume) {
  if (clip.samples() == 0) {
    LogWarning("audio clip \"" + clip.name() + "\" has no samples; nothing to play");
    return 0;
  }
  // The id is used up even if Play then fails, which leaves a gap but never a repeated id.
  const VoiceId voice = S().nextVoice++;
  if (!Ensure().Play(voice, clip, volume)) return 0;
  Record(clip, volume, voice);
  return voice;
}

void StopVoice(VoiceId voice) {
  // A voice that ended by itself returns here, so its record is not marked as cut short.
  if (!S().backend || !S().backend->IsPlaying(voice)) return;
  S().backend->Stop(voice);
  PlayRecord* record = RecordOf(voice);
  if (record && !S().backend->IsPlaying(voice)) record->stopped = true;
}

bool IsVoicePlaying(VoiceId voice) { return S().backend && S().backend->IsPlaying(voice); }

void SetVoiceVolume(VoiceId voice, float volume) {
  if (S().backend) S().backend->SetVolume(voice, volume);
}

float MasterVolume() { return S().masterVolume; }

void SetMasterVolume(float volume) {
  // Stored even with no backend open; the next Initialize applies it.
  S().masterVolume = volume;
  if (S().backend) S().backend->SetMasterVolume(volume);
}

void ForgetClip(const AudioClip& clip) {
  if (S().backend) S().backend->Forget(clip);
}

}  // namespace detail
}  // namespace vz::audio
