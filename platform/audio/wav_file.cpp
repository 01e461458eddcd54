#include "platform/audio/wav_file.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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
  pcm.samples.resize(converted / frameBytes * spec.channels);
  // A wave of no samples is an empty clip (and an empty buffer has no address to copy from).
  if (!pcm.samples.empty()) std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

// SDL allocates what a chunk's header claims before it reads the chunk, so a few bytes
// claiming gigabytes would take gigabytes: every chunk must fit in the file.
bool ChunksFit(const std::vector<Uint8>& bytes, std::string& error) {
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t length = u32(at + 4);
    if (length > bytes.size() - at - 8) {
      error = "a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
      return false;
    }
    at += 8 + static_cast<std::size_t>(length) + (length & 1);  // chunks are padded to even lengths
  }
  return true;
}

}  // namespace

std::optional<Pcm16> ReadWav(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  const std::vector<Uint8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!ChunksFit(bytes, error)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioSpec spec;
  WavBuffer wav;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &wav.data, &wav.length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  if (spec.channels < 1 || spec.freq < 1) {
    error = "no channels or no sample rate";
    return std::nullopt;
  }
  return ToPcm16(spec, wav, error);
}

}  // namespace vz::audio
