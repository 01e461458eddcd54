/*
 * Decodes a WAV with SDL and repacks it as 16-bit samples, keeping the file's rate and channel
 * count. ReadWav loads and checks the file, then ToPcm16 converts the bytes in place and copies
 * out whole frames.
 */
#include "platform/audio/wav_file.h"

#include <SDL.h>

#include <cstring>

namespace vz::audio {
namespace {

// Frees SDL's buffer on every return path; SDL_FreeWAV accepts null, so a failed load needs no
// special case.
struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

// Converts any format SDL decoded to signed 16-bit, keeping rate and channels.
std::optional<Pcm16> ToPcm16(const SDL_AudioSpec& spec, const WavBuffer& wav, std::string& error) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes with a
  // len_mult of 2 take 2000.
  std::vector<Uint8> bytes(static_cast<std::size_t>(wav.length) * static_cast<std::size_t>(cvt.len_mult));
  if (wav.length > 0) std::memcpy(bytes.data(), wav.data, wav.length);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(wav.length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.length;
  const std::size_t frameBytes = sizeof(std::int16_t) * spec.channels;
  Pcm16 pcm;
  pcm.frequency = spec.freq;
  pcm.channels = spec.channels;
  // Integer division drops a trailing partial frame: 10 stereo bytes at 4 per frame give 2 frames,
  // so 4 samples.
  pcm.samples.resize(converted / frameBytes * spec.channels);
  std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

}  // namespace

std::optional<Pcm16> ReadWav(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioSpec spec;
  WavBuffer wav;
  // The 1 makes SDL close rw, even when loading fails.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &wav.data, &wav.length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // A zero channel count would make ToPcm16 divide by zero.
  if (spec.channels < 1 || spec.freq < 1) {
    error = "no channels or no sample rate";
    return std::nullopt;
  }
  return ToPcm16(spec, wav, error);
}

}  // namespace vz::audio
