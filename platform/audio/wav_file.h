#pragma once
// Reading WAV files into 16-bit PCM (SDL's reader handles the encodings).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vz::audio {

struct Pcm16 {
  std::vector<std::int16_t> samples;  // interleaved
  int frequency = 0;
  int channels = 0;
};

// Empty with `error` set when the file cannot be read or converted.
std::optional<Pcm16> ReadWav(const std::filesystem::path& file, std::string& error);

}  // namespace vz::audio
