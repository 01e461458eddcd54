// Hits and breaking bricks: a pitched body that drops as the surface gives, a noise
// knock for the contact, and for bricks a spray of tiny filtered-noise grains.
#include <cmath>

#include "tools/soundgen/envelope.h"
#include "tools/soundgen/filter.h"
#include "tools/soundgen/noise.h"
#include "tools/soundgen/oscillator.h"
#include "tools/soundgen/sounds.h"

namespace soundgen {
namespace {

struct Thud {
  float seconds;
  float fromHz, toHz, dropSeconds;  // the body's pitch falls as the impact spreads
  float bodyTau;
  float knockHz, knockQ, knockTau, knockGain;
  float drive;
};

Signal MakeThud(const Thud& spec, std::uint64_t seed) {
  Signal body = Sine(spec.seconds, Glide(spec.fromHz, spec.toHz, spec.dropSeconds));
  Shape(body, Strike(0.0015f, spec.bodyTau));
  Rng rng(seed);
  Signal knock = WhiteNoise(spec.seconds, rng);
  Filter(knock, FilterKind::BandPass, spec.knockHz, spec.knockQ);
  Shape(knock, Strike(0.0008f, spec.knockTau));
  Signal click = WhiteNoise(0.03f, rng);
  Filter(click, FilterKind::LowPass, 3500.0f);
  Shape(click, Strike(0.0005f, 0.004f));
  MixInto(body, knock, 0.0f, spec.knockGain);
  MixInto(body, click, 0.0f, 0.25f);
  Saturate(body, spec.drive);
  return body;
}

struct Rubble {
  float seconds;
  int grains;
  float spread, skew;            // grain start = spread * u^skew: crowded at the start
  float lowHz, highHz;           // grain colours
  float bedHz, bedTau, bedGain;  // the low crumble under the grains
};

Signal Grain(Rng& rng, float lowHz, float highHz) {
  const float length = rng.Uniform(0.010f, 0.035f);
  Signal grain = WhiteNoise(length, rng);
  Filter(grain, FilterKind::BandPass, rng.Uniform(lowHz, highHz), rng.Uniform(2.5f, 6.0f));
  Shape(grain, Strike(0.0006f, rng.Uniform(0.003f, 0.008f)));
  FadeOut(grain, 0.004f);
  return grain;
}

Signal MakeRubble(const Rubble& spec, std::uint64_t seed) {
  Rng rng(seed);
  Signal out = WhiteNoise(spec.seconds, rng);
  Filter(out, FilterKind::LowPass, spec.bedHz);
  Shape(out, Strike(0.004f, spec.bedTau));
  for (float& s : out) s *= spec.bedGain;
  for (int i = 0; i < spec.grains; ++i) {
    const float at = spec.spread * std::pow(rng.Uniform(0.0f, 1.0f), spec.skew);
    const float fade = 1.0f - 0.7f * at / spec.spread;  // later fragments are smaller
    MixInto(out, Grain(rng, spec.lowHz, spec.highHz), at, fade * rng.Uniform(0.4f, 1.0f));
  }
  out.resize(static_cast<std::size_t>(Frames(spec.seconds)));
  Saturate(out, 1.5f);  // tames the sharpest grains so the rubble is not lost under the hit
  return out;
}

}  // namespace

Signal HitWall() {
  // clang-format off
  return MakeThud({.seconds = 0.35f, .fromHz = 150, .toHz = 62, .dropSeconds = 0.08f, .bodyTau = 0.065f,
                   .knockHz = 750, .knockQ = 1.4f, .knockTau = 0.025f, .knockGain = 0.9f, .drive = 1.6f},
                  11);
  // clang-format on
}

Signal HitTinyHammer() {
  // clang-format off
  Signal out = MakeThud({.seconds = 0.32f, .fromHz = 260, .toHz = 125, .dropSeconds = 0.05f, .bodyTau = 0.055f,
                         .knockHz = 1500, .knockQ = 2.0f, .knockTau = 0.018f, .knockGain = 1.1f, .drive = 1.4f},
                        12);
  // clang-format on
  // A short inharmonic ring: the hammer's head is metal.
  Signal ring = Tone(0.32f, [](float) { return 1130.0f; }, {{1.0f, 1.0f}, {2.41f, 0.6f}, {3.63f, 0.35f}});
  Shape(ring, Strike(0.001f, 0.06f));
  MixInto(out, ring, 0.0f, 0.12f);
  return out;
}

Signal HitBigHammer() {
  // clang-format off
  Signal out = MakeThud({.seconds = 0.75f, .fromHz = 115, .toHz = 44, .dropSeconds = 0.16f, .bodyTau = 0.2f,
                         .knockHz = 480, .knockQ = 1.1f, .knockTau = 0.04f, .knockGain = 1.0f, .drive = 2.2f},
                        13);
  // clang-format on
  Rng rng(14);
  Signal blast = WhiteNoise(0.75f, rng);
  Filter(blast, FilterKind::LowPass, Glide(1400.0f, 180.0f, 0.3f));
  Shape(blast, Strike(0.002f, 0.09f));
  MixInto(out, blast, 0.0f, 0.6f);
  return out;
}

Signal BrickSmall() {
  // clang-format off
  return MakeRubble({.seconds = 0.6f, .grains = 30, .spread = 0.42f, .skew = 1.8f, .lowHz = 1800, .highHz = 4800,
                     .bedHz = 900, .bedTau = 0.1f, .bedGain = 0.35f},
                    21);
  // clang-format on
}

Signal BrickBig() {
  // clang-format off
  return MakeRubble({.seconds = 1.0f, .grains = 70, .spread = 0.75f, .skew = 1.6f, .lowHz = 700, .highHz = 3400,
                     .bedHz = 280, .bedTau = 0.24f, .bedGain = 0.8f},
                    22);
  // clang-format on
}

}  // namespace soundgen
