/*
 * Plays voices through SDL_mixer. Play converts a clip to the mixer's format once, keeps the
 * converted samples under the clip's id, takes a mixer channel and notes there which voice and
 * clip it carries. The other voice calls look the channel up by voice id and do nothing when that
 * voice has ended. Channel notes are not wiped when a sound ends, so a voice counts as playing
 * only while SDL_mixer says its channel is.
 */
#include "platform/audio/mixer_backend.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace vz::audio {
namespace {

// Enough for overlapping one-shots of a busy explosion; the oldest is cut beyond that.
constexpr int kMixChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: low latency without underruns

int MixVolume(float volume) {
  // Volume 0.5 gives 64 of SDL_mixer's 128 steps.
  return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, volume)) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    error = Mix_GetError();
    // Undoes the init above, since no backend object will exist whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer may open with other values than those asked for, so clips are converted to what it
  // reports.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kMixChannels);
  Log(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " device, " + std::to_string(frequency) + " Hz");
  return std::unique_ptr<MixerBackend>(new MixerBackend(frequency, format, channels));
}

MixerBackend::MixerBackend(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels), channels_(kMixChannels) {}

MixerBackend::~MixerBackend() {
  // Channels read straight from the chunks, so they are halted before the chunks go, and the
  // chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Play(detail::VoiceId voice, const AudioClip& clip, float volume) {
  Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  const int channel = FreeChannel();
  // The volume goes first so the first mixed buffer is not at the channel's old volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk->chunk, 0) < 0) {
    LogWarning("audio: cannot play \"" + clip.name() + "\": " + Mix_GetError());
    return false;
  }
  // Overwrites the note of the sound that last used this channel, so a voice cut to make room is
  // no longer found.
  channels_[channel] = Channel{voice, clip.id()};
  return true;
}

void MixerBackend::Stop(detail::VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerBackend::IsPlaying(detail::VoiceId voice) { return ChannelOf(voice) >= 0; }

void MixerBackend::SetVolume(detail::VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void MixerBackend::Forget(const AudioClip& clip) {
  for (int channel = 0; channel < kMixChannels; ++channel) {
    if (channels_[channel].clip == clip.id()) Mix_HaltChannel(channel);  // before its memory goes
  }
  chunks_.erase(clip.id());
}

MixerBackend::Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second.get();
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                        static_cast<Uint8>(outputChannels_), frequency_) < 0) {
    LogError("audio clip \"" + clip.name() + "\": cannot convert to the device format: " + SDL_GetError());
    return nullptr;
  }
  auto chunk = std::make_unique<Chunk>();
  const std::size_t bytes = clip.data().size() * sizeof(std::int16_t);
  // SDL converts in place, so the buffer needs room for the largest stage. Going from mono 22050
  // Hz to stereo 44100 Hz in 16 bits, for instance, turns 2000 bytes into about 8000.
  chunk->pcm.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
  if (bytes > 0) std::memcpy(chunk->pcm.data(), clip.data().data(), bytes);
  std::size_t converted = bytes;
  if (cvt.needed) {
    cvt.buf = chunk->pcm.data();
    cvt.len = static_cast<int>(bytes);
    SDL_ConvertAudio(&cvt);
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }
  chunk->pcm.resize(converted);
  // The chunk points into pcm without copying it, so pcm must not be resized or freed while the
  // chunk is in use.
  chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(converted));
  if (!chunk->chunk) {
    LogError("audio clip \"" + clip.name() + "\": " + Mix_GetError());
    return nullptr;
  }
  return chunks_.emplace(clip.id(), std::move(chunk)).first->second.get();
}

int MixerBackend::FreeChannel() {
  for (int channel = 0; channel < kMixChannels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  const int oldest = Mix_GroupOldest(-1);
  Mix_HaltChannel(oldest);
  return oldest;
}

int MixerBackend::ChannelOf(detail::VoiceId voice) {
  for (int channel = 0; channel < kMixChannels; ++channel) {
    if (channels_[channel].voice == voice) return Mix_Playing(channel) ? channel : -1;
  }
  return -1;
}

}  // namespace vz::audio
