#pragma once
// A sound: 16-bit PCM at the rate and channel count of its file. Clips loaded by path are
// cached for the whole run, so a pointer from Load stays valid.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class AudioClip {
 public:
  // "Sounds/ThrowHammer" reads "Sounds/ThrowHammer.wav" under paths::AssetsDir().
  // nullptr when the file is missing or unreadable (logged once per path).
  static const AudioClip* Load(std::string_view path);
  // A clip made in memory (tests, generated sounds): interleaved samples.
  static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency,
                                                int channels);
  // Stops what the cached clips play and forgets them (tests).
  static void ClearCache();

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel each).
  int samples() const { return static_cast<int>(data_.size()) / channels_; }
  float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
  const std::vector<std::int16_t>& data() const { return data_; }
  // Unique for the run; backends key their converted copies by it.
  std::uint64_t id() const { return id_; }

 private:
  AudioClip(std::string name, std::vector<std::int16_t> data, int frequency, int channels);

  std::string name_;
  std::vector<std::int16_t> data_;
  int frequency_;
  int channels_;
  std::uint64_t id_;
};

}  // namespace vz
