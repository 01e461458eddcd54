/*
 * Holds the basic steps for building a sound, which work on samples in place and convert seconds
 * to frames and back through Frames and TimeOf.
 */
#include "tools/soundgen/signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Signal Silence(float seconds) { return Signal(static_cast<std::size_t>(Frames(seconds)), 0.0f); }

void MixInto(Signal& into, const Signal& layer, float at, float gain) {
  const std::size_t start = static_cast<std::size_t>(Frames(at));
  // The added tail is zero, so a layer that runs past the end is kept whole; callers wanting a
  // fixed length must cut it afterwards.
  if (into.size() < start + layer.size()) into.resize(start + layer.size(), 0.0f);
  for (std::size_t i = 0; i < layer.size(); ++i) into[start + i] += gain * layer[i];
}

void Shape(Signal& signal, const Curve& gain) {
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= gain(TimeOf(static_cast<int>(i)));
}

void FadeOut(Signal& signal, float seconds) {
  const std::size_t n = signal.size(), fade = std::min(n, static_cast<std::size_t>(Frames(seconds)));
  for (std::size_t i = 0; i < fade; ++i) {
    // i counts back from the end, so the last sample is multiplied by exactly 0.
    signal[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fade));
  }
}

void Saturate(Signal& signal, float drive) {
  // Dividing by tanh(drive) maps an input of 1 back to 1, so `drive` must not be zero.
  const float norm = std::tanh(drive);
  for (float& s : signal) s = std::tanh(drive * s) / norm;
}

float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (float s : signal) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace soundgen
