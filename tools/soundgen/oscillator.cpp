/*
 * Builds pitched sounds by adding sine partials sample by sample. Sine, Triangle and Saw only
 * choose the partials and leave the synthesis to Tone, which reads the frequency curve at each
 * sample. Glide and Vibrato make such curves and can be nested.
 */
#include "tools/soundgen/oscillator.h"

#include <cmath>

namespace soundgen {

Signal Tone(float seconds, const Curve& hz, const std::vector<Partial>& partials) {
  Signal out = Silence(seconds);
  std::vector<double> phases(partials.size(), 0.0);
  const double nyquistMargin = 0.45 * kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double f = hz(TimeOf(static_cast<int>(i)));
    double sum = 0.0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      const double pf = f * partials[p].ratio;
      if (pf < nyquistMargin) sum += partials[p].gain * std::sin(phases[p]);
      // Adding up small phase steps keeps the wave continuous while the pitch moves. A muted
      // partial still advances, so it returns at the right phase.
      phases[p] = std::fmod(phases[p] + 2.0 * kPi * pf / kRate, 2.0 * kPi);
    }
    out[i] = static_cast<float>(sum);
  }
  return out;
}

Signal Sine(float seconds, const Curve& hz) { return Tone(seconds, hz, {{1.0f, 1.0f}}); }

Signal Triangle(float seconds, const Curve& hz) {
  std::vector<Partial> partials;
  for (int k = 1; k <= 9; k += 2) {
    // For k = 1, 3, 5 the integer k / 2 is 0, 1, 2, so the gains alternate: 1, -1/9, 1/25.
    const float sign = (k / 2) % 2 == 0 ? 1.0f : -1.0f;
    partials.push_back({static_cast<float>(k), sign / static_cast<float>(k * k)});
  }
  return Tone(seconds, hz, partials);
}

Signal Saw(float seconds, const Curve& hz, int harmonics) {
  std::vector<Partial> partials;
  for (int k = 1; k <= harmonics; ++k) partials.push_back({static_cast<float>(k), 1.0f / static_cast<float>(k)});
  return Tone(seconds, hz, partials);
}

Curve Glide(float from, float to, float seconds) {
  // Equal times give equal ratios: from 200 to 800 the halfway point is 400, not 500. Neither end
  // may be zero.
  return [=](float t) { return t >= seconds ? to : from * std::pow(to / from, t / seconds); };
}

Curve Vibrato(Curve hz, float rate, float depth) {
  return [=](float t) { return hz(t) * (1.0f + depth * std::sin(2.0f * kPi * rate * t)); };
}

}  // namespace soundgen
