/*
 * Conditions a float signal in memory, then streams a 44-byte header and the quantised samples in
 * file order. WriteWav takes its signal by value, so Finish can rework it in place. Every number
 * passes through Put16, low byte first, whatever the host's byte order.
 */
#include "tools/soundgen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "tools/soundgen/filter.h"

namespace soundgen {
namespace {

// Short enough to keep a hit's snap, long enough that neither end clicks.
constexpr float kFadeIn = 0.001f;
constexpr float kFadeOut = 0.012f;

void Finish(Signal& signal, float peakDb) {
  Filter(signal, FilterKind::HighPass, 25.0f);  // DC and sub-sonic rumble
  const int n = static_cast<int>(signal.size());
  // Capping at n keeps both ramps inside a signal shorter than a fade.
  const int in = std::min(Frames(kFadeIn), n), out = std::min(Frames(kFadeOut), n);
  for (int i = 0; i < in; ++i) signal[i] *= 0.5f - 0.5f * std::cos(kPi * i / in);
  for (int i = 0; i < out; ++i) signal[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * i / out);
  // Measured after the filter and fades, since both can alter the peak. With peakDb -6 and peak
  // 0.25, gain is about 0.501 / 0.25 = 2.0; silence skips the division.
  const float peak = Peak(signal);
  if (peak > 0.0f) {
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : signal) s *= gain;
  }
}

void Put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, Signal signal, float peakDb) {
  Finish(signal, peakDb);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 36 more header bytes plus the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);  // PCM format chunk size
  Put16(out, 1);   // PCM
  Put16(out, 1);   // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);  // bytes per second
  Put16(out, 2);          // bytes per frame
  Put16(out, 16);         // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : signal) {
    // Clamping first keeps q within ±32767, so the 16-bit cast cannot overflow; -0.5 becomes
    // -16384, stored as 00 C0.
    const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }
  return static_cast<bool>(out);
}

}  // namespace soundgen
