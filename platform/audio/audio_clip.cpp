/*
 * Builds clips from WAV files or from samples in memory. Load answers from a cache keyed by path
 * and reads the file only on the first request, storing failures as null entries. Cached clips
 * belong to the cache and die with ClearCache, while those from FromSamples belong to the caller.
 * Either way the destructor tells the audio module to let go of the clip.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>
#include <filesystem>
#include <map>

#include "platform/audio/voices.h"
#include "platform/audio/wav_file.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// Never destroyed: a clip's destructor talks to the backend, which must not be gone.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Cache() {
  static auto* cache = new std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>();
  return *cache;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Caches, "audio clips", [] { AudioClip::ClearCache(); });

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  // Yields the value before the increment, so ids start at 1; the atomic keeps them unique across
  // threads.
  return next++;
}

// The file of a clip path, or empty when the path would leave the resource root.
fs::path FileOf(std::string_view path) {
  // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
  // "a/../b" becomes "b" and passes.
  fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  // Appends rather than replaces, so "Hit.v2" becomes "Hit.v2.wav".
  if (relative.extension() != ".wav") relative += ".wav";
  return paths::AssetsDir() / relative;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> data, int frequency, int channels)
    : name_(std::move(name)), data_(std::move(data)), frequency_(frequency), channels_(channels), id_(NextId()) {}

// The body runs before the members are destroyed, so the samples still exist while the backend
// drops the clip.
AudioClip::~AudioClip() { audio::detail::ForgetClip(*this); }

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency,
                                                  int channels) {
  // Both values are divisors later, in samples() and length().
  if (frequency < 1 || channels < 1) {
    LogError("audio clip \"" + name + "\": a clip needs a sample rate and at least one channel");
    return nullptr;
  }
  // Drops an incomplete last frame: 7 stereo samples become 6.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), frequency, channels));
}

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  // The key is the path as given, so "Hit" and "Hit.wav" are separate entries. A null entry counts
  // as found, so a failed path is neither read nor logged again.
  if (auto it = cache.find(path); it != cache.end()) return it->second.get();
  std::unique_ptr<AudioClip> clip;
  const fs::path file = FileOf(path);
  std::string error;
  if (file.empty()) {
    LogError("audio clip \"" + std::string(path) + "\": the path leaves the assets folder");
  } else if (std::optional<audio::Pcm16> pcm = audio::ReadWav(file, error)) {
    std::string name = fs::path(path).stem().string();
    clip.reset(new AudioClip(std::move(name), std::move(pcm->samples), pcm->frequency, pcm->channels));
  } else {
    LogError("audio clip \"" + std::string(path) + "\": cannot read " + file.string() + ": " + error);
  }
  return cache.emplace(std::string(path), std::move(clip)).first->second.get();
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace vz
