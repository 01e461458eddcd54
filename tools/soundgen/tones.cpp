// Musical feedback: bell-like chimes for rewards, a sinking tone for an empty meter and a
// low double buzz for a refusal.
#include <cmath>

#include "tools/soundgen/envelope.h"
#include "tools/soundgen/filter.h"
#include "tools/soundgen/noise.h"
#include "tools/soundgen/oscillator.h"
#include "tools/soundgen/sounds.h"

namespace soundgen {
namespace {

constexpr float kC5 = 523.25f, kD5 = 587.33f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.5f;

Curve Fixed(float hz) {
  return [hz](float) { return hz; };
}

// A struck bar: upper partials die first, a slightly sharp fourth gives the bell colour.
Signal Bell(float hz, float seconds, float tau) {
  Signal out = Silence(seconds);
  const Partial partials[] = {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.14f}, {4.2f, 0.07f}};
  for (const Partial& p : partials) {
    Signal partial = Sine(seconds, Fixed(hz * p.ratio));
    Shape(partial, Strike(0.003f, tau / p.ratio));
    MixInto(out, partial, 0.0f, p.gain);
  }
  FadeOut(out, 0.25f * seconds);
  return out;
}

// Two quick notes a fifth apart and an octave glint: the same chime at each base pitch.
Signal UpgradeChime(float base) {
  Signal out = Silence(0.62f);
  MixInto(out, Bell(base, 0.3f, 0.12f), 0.0f, 0.8f);
  MixInto(out, Bell(base * 1.5f, 0.55f, 0.22f), 0.075f, 1.0f);
  MixInto(out, Bell(base * 3.0f, 0.4f, 0.1f), 0.075f, 0.18f);
  out.resize(static_cast<std::size_t>(Frames(0.62f)));
  return out;
}

Signal BuzzPulse(float hz, float seconds) {
  Signal a = Saw(seconds, Fixed(hz), 24);
  Signal b = Saw(seconds, Fixed(hz * 1.045f), 24);  // the beating of the pair is the rasp
  MixInto(a, b, 0.0f, 0.8f);
  Filter(a, FilterKind::LowPass, 1700.0f, 0.9f);
  Shape(a, Swell(0.006f, seconds - 0.03f, 0.03f));
  return a;
}

}  // namespace

Signal Success() {
  constexpr float kSeconds = 1.5f;
  Signal out = Silence(kSeconds);
  const float notes[] = {kC5, kE5, kG5};
  for (int i = 0; i < 3; ++i) MixInto(out, Bell(notes[i], 0.6f, 0.3f), 0.11f * i, 0.8f);
  // The top note rings over a soft chord of the notes below it.
  MixInto(out, Bell(kC6, 1.17f, 0.55f), 0.33f, 1.0f);
  for (float hz : notes) MixInto(out, Bell(hz, 1.17f, 0.6f), 0.33f, 0.3f);
  MixInto(out, Bell(2.0f * kC6, 0.6f, 0.15f), 0.33f, 0.12f);
  out.resize(static_cast<std::size_t>(Frames(kSeconds)));
  return out;
}

Signal OutOfStamina() {
  constexpr float kSeconds = 0.8f;
  const Curve pitch = Vibrato(Glide(220.0f, 105.0f, 0.7f), 6.0f, 0.015f);
  Signal out = Triangle(kSeconds, pitch);
  Signal sub = Sine(kSeconds, [&](float t) { return 0.5f * pitch(t); });
  MixInto(out, sub, 0.0f, 0.45f);
  Filter(out, FilterKind::LowPass, 1200.0f);
  Shape(out, Swell(0.02f, 0.45f, 0.35f));
  return out;
}

Signal StaminaUpgrade() { return UpgradeChime(kD5); }
Signal PowerUpgrade() { return UpgradeChime(kE5); }
Signal ScaleUpgrade() { return UpgradeChime(kG5); }

Signal NoUpgrade() {
  Signal out = Silence(0.34f);
  MixInto(out, BuzzPulse(140.0f, 0.13f), 0.0f);
  MixInto(out, BuzzPulse(124.0f, 0.15f), 0.18f);
  out.resize(static_cast<std::size_t>(Frames(0.34f)));
  return out;
}

Signal UIClick() {
  Signal out = Sine(0.05f, Glide(2300.0f, 1500.0f, 0.02f));
  Shape(out, Strike(0.0006f, 0.008f));
  Rng rng(41);
  Signal tick = WhiteNoise(0.02f, rng);
  Filter(tick, FilterKind::BandPass, 4200.0f, 2.0f);
  Shape(tick, Strike(0.0004f, 0.002f));
  MixInto(out, tick, 0.0f, 0.5f);
  return out;
}

}  // namespace soundgen
