// A sound: a WAV file read and converted to the mixer's 16-bit samples.
#include "fuzz/fuzz_input.h"
#include "platform/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput("sound.wav", data, size);
  std::string error;
  if (const auto pcm = vz::audio::ReadWav(file, error)) {
    long sum = 0;
    for (std::int16_t s : pcm->samples) sum += s;
    (void)sum;
  }
  (void)vz::TakeCapturedLog();
  return 0;
}
