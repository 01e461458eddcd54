// Movement through the air: noise through a band that rises and falls with the speed of
// the swing, and the teleport's zap, a buzzy tone shooting upwards.
#include <cmath>

#include "tools/soundgen/envelope.h"
#include "tools/soundgen/filter.h"
#include "tools/soundgen/noise.h"
#include "tools/soundgen/oscillator.h"
#include "tools/soundgen/sounds.h"

namespace soundgen {

Signal ThrowHammer() {
  constexpr float kSeconds = 0.42f, kPeakAt = 0.14f;
  // The band's centre follows the swing: 380 Hz, up to about 2 kHz at full speed, back down.
  const Curve centre = [](float t) {
    const float swing = std::exp(-0.5f * std::pow((t - kPeakAt) / 0.075f, 2.0f));
    return 380.0f * std::pow(5.2f, swing);
  };
  Rng rng(31);
  Signal air = WhiteNoise(kSeconds, rng);
  // Two passes: steeper skirts, so the band is heard moving rather than plain hiss.
  Filter(air, FilterKind::BandPass, centre, 1.1f);
  Filter(air, FilterKind::BandPass, centre, 1.1f);
  Signal body = WhiteNoise(kSeconds, rng);
  Filter(body, FilterKind::LowPass, [&](float t) { return 0.25f * centre(t); });
  MixInto(air, body, 0.0f, 0.45f);
  Shape(air, Hump(kPeakAt, kSeconds));
  return air;
}

Signal Teleport() {
  constexpr float kSeconds = 0.3f;
  const Curve pitch = Vibrato(Glide(230.0f, 1750.0f, 0.17f), 32.0f, 0.05f);
  Signal zap = Tone(kSeconds, pitch, {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.33f}, {5.0f, 0.2f}, {7.0f, 0.1f}});
  Filter(zap, FilterKind::LowPass, Glide(7000.0f, 2200.0f, kSeconds), 1.2f);
  Shape(zap, Swell(0.004f, 0.17f, 0.13f));
  Signal shimmer = Sine(kSeconds, [&](float t) { return 2.5f * pitch(t); });
  Shape(shimmer, Delayed(Strike(0.01f, 0.05f), 0.12f));
  MixInto(zap, shimmer, 0.0f, 0.25f);
  Rng rng(32);
  Signal sparkle = WhiteNoise(0.08f, rng);
  Filter(sparkle, FilterKind::BandPass, 6500.0f, 3.0f);
  Shape(sparkle, Strike(0.002f, 0.015f));
  MixInto(zap, sparkle, 0.0f, 0.5f);
  return zap;
}

}  // namespace soundgen
