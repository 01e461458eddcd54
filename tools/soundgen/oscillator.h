#pragma once
// Tones whose pitch may glide, built from sine partials so that no partial passes the
// Nyquist frequency (no aliasing on fast sweeps).
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {

struct Partial {
  float ratio;  // of the fundamental
  float gain;
};

// Partials over a fundamental that follows `hz`.
Signal Tone(float seconds, const Curve& hz, const std::vector<Partial>& partials);
Signal Sine(float seconds, const Curve& hz);
// Odd harmonics falling as 1/k²: soft and hollow.
Signal Triangle(float seconds, const Curve& hz);
// Every harmonic as 1/k up to `harmonics`: bright and buzzy.
Signal Saw(float seconds, const Curve& hz, int harmonics);

// A frequency gliding exponentially from `from` to `to` over `seconds`, then held.
Curve Glide(float from, float to, float seconds);
// `hz` wobbling by `depth` (a fraction) at `rate` Hz.
Curve Vibrato(Curve hz, float rate, float depth);

}  // namespace soundgen
