/*
 * Maps an ease and a progress value to eased progress, and converts eases to and from their names.
 * Evaluate sends the common curves to tweeny and the Expo, Back, Elastic and Flash families to the
 * functions here, with their settings taken from EaseParams. One name table serves both lookups,
 * so a name written by EaseName is read back by EaseFromName whatever its letter case. Nothing
 * here keeps state between calls.
 */
#include "platform/motion/tween/ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace vz {
namespace {

constexpr float kPi = 3.14159265358979f;

// tweeny's polynomial, sine, circular and bounce curves are the usual ones; Back, Expo
// and Elastic are ours because tweeny fixes Back's overshoot, misses Expo's end points
// (2^-10 at 0) and snaps Elastic to its end from 0.999 on.
template <class Curve>
float Tweeny(const Curve& curve, float t) {
  return curve.template run<float>(t, 0.0f, 1.0f);
}

// The cubic dips below 0 before it rises: with s = 1.70158, InBack at t = 0.5 gives 0.25 *
// (2.70158 * 0.5 - 1.70158), about -0.088. OutBack is the same shape turned round, going past 1
// before it settles.
float Back(Ease e, float t, float s) {
  switch (e) {
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
    default: break;
  }
  s *= 1.525f;  // Penner's factor: the same overshoot over each half
  t *= 2;
  // Both halves meet at 0.5: at the middle the doubled t is 1, the second branch shifts it to -1,
  // and 0.5 * (-1 + 2) results.
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float Expo(Ease e, float t) {
  // The powers of two only come near 0 and 1, so the ends are returned exactly; this also holds
  // progress outside 0..1 at the ends.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    default: break;
  }
  // At t = 0.5 both halves have exponent 0 and give 0.5, so there is no jump.
  if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
  return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
}

float Elastic(Ease e, float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float p = period > 0 ? period : (e == Ease::InOutElastic ? 0.45f : 0.3f);
  float a = amplitude;
  float s;
  // asin(1 / a) has no value for an amplitude below 1, so it is raised to 1. The shift of p / 4 is
  // what the other branch gives at exactly 1.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  // The shift s makes a * wave(0) equal -1 for any amplitude. That is why the In curve arrives at
  // 1 and the Out curve leaves from 0 without a step.
  auto wave = [&](float x) { return std::sin((x - s) * (2 * kPi) / p); };
  switch (e) {
    case Ease::InElastic: t -= 1; return -(a * std::pow(2.0f, 10 * t) * wave(t));
    case Ease::OutElastic: return a * std::pow(2.0f, -10 * t) * wave(t) + 1;
    default: break;
  }
  // Maps progress to -1..1 so that each half uses its own sign of t; both give 0.5 at the middle.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * wave(t));
  return a * std::pow(2.0f, -10 * t) * wave(t) * 0.5f + 1;
}

// Sweeps between 0 and 1, `flashes` of them, each shaped by the variant's in/out curve.
float Flash(Ease e, float t, int flashes) {
  // Zero or a negative count is treated as one sweep.
  int n = std::max(1, flashes);
  float u = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
  // At t = 1, u equals n, which would start a sweep too many; the limit keeps the last sweep with
  // f = 1.
  int k = std::min(static_cast<int>(std::floor(u)), n - 1);
  float f = u - static_cast<float>(k);
  float g = f;
  if (e == Ease::InFlash) g = f * f;
  if (e == Ease::OutFlash) g = 1 - (1 - f) * (1 - f);
  if (e == Ease::InOutFlash) g = f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
  // Odd sweeps run backwards. With 3 flashes, t = 0.5 is halfway through sweep 1, and t = 1 ends
  // sweep 2 on 1; with 2 flashes the end is 0.
  return k % 2 == 0 ? g : 1 - g;
}

struct Named {
  Ease ease;
  std::string_view name;
};

// An ease added to the enum needs a row here too: without one EaseName reports it as "Linear" and
// EaseFromName cannot find it.
constexpr std::array kNames{
    // clang-format off
    Named{Ease::Linear, "Linear"},
    Named{Ease::InSine, "InSine"},       Named{Ease::OutSine, "OutSine"},       Named{Ease::InOutSine, "InOutSine"},
    Named{Ease::InQuad, "InQuad"},       Named{Ease::OutQuad, "OutQuad"},       Named{Ease::InOutQuad, "InOutQuad"},
    Named{Ease::InCubic, "InCubic"},     Named{Ease::OutCubic, "OutCubic"},     Named{Ease::InOutCubic, "InOutCubic"},
    Named{Ease::InQuart, "InQuart"},     Named{Ease::OutQuart, "OutQuart"},     Named{Ease::InOutQuart, "InOutQuart"},
    Named{Ease::InQuint, "InQuint"},     Named{Ease::OutQuint, "OutQuint"},     Named{Ease::InOutQuint, "InOutQuint"},
    Named{Ease::InExpo, "InExpo"},       Named{Ease::OutExpo, "OutExpo"},       Named{Ease::InOutExpo, "InOutExpo"},
    Named{Ease::InCirc, "InCirc"},       Named{Ease::OutCirc, "OutCirc"},       Named{Ease::InOutCirc, "InOutCirc"},
    Named{Ease::InElastic, "InElastic"}, Named{Ease::OutElastic, "OutElastic"}, Named{Ease::InOutElastic, "InOutElastic"},
    Named{Ease::InBack, "InBack"},       Named{Ease::OutBack, "OutBack"},       Named{Ease::InOutBack, "InOutBack"},
    Named{Ease::InBounce, "InBounce"},   Named{Ease::OutBounce, "OutBounce"},   Named{Ease::InOutBounce, "InOutBounce"},
    Named{Ease::Flash, "Flash"},         Named{Ease::InFlash, "InFlash"},       Named{Ease::OutFlash, "OutFlash"},
    Named{Ease::InOutFlash, "InOutFlash"},
    // clang-format on
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal would otherwise read past a shorter b. The casts
  // are needed since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& p) {
  using E = tweeny::easing;
  switch (ease) {
    // Progress is passed through unclamped here, and Back does not clamp either, unlike Expo,
    // Elastic and Flash.
    case Ease::Linear: return t;
    case Ease::InSine: return Tweeny(E::sinusoidalIn, t);
    case Ease::OutSine: return Tweeny(E::sinusoidalOut, t);
    case Ease::InOutSine: return Tweeny(E::sinusoidalInOut, t);
    case Ease::InQuad: return Tweeny(E::quadraticIn, t);
    case Ease::OutQuad: return Tweeny(E::quadraticOut, t);
    case Ease::InOutQuad: return Tweeny(E::quadraticInOut, t);
    case Ease::InCubic: return Tweeny(E::cubicIn, t);
    case Ease::OutCubic: return Tweeny(E::cubicOut, t);
    case Ease::InOutCubic: return Tweeny(E::cubicInOut, t);
    case Ease::InQuart: return Tweeny(E::quarticIn, t);
    case Ease::OutQuart: return Tweeny(E::quarticOut, t);
    case Ease::InOutQuart: return Tweeny(E::quarticInOut, t);
    case Ease::InQuint: return Tweeny(E::quinticIn, t);
    case Ease::OutQuint: return Tweeny(E::quinticOut, t);
    case Ease::InOutQuint: return Tweeny(E::quinticInOut, t);
    case Ease::InCirc: return Tweeny(E::circularIn, t);
    case Ease::OutCirc: return Tweeny(E::circularOut, t);
    case Ease::InOutCirc: return Tweeny(E::circularInOut, t);
    case Ease::InBounce: return Tweeny(E::bounceIn, t);
    case Ease::OutBounce: return Tweeny(E::bounceOut, t);
    case Ease::InOutBounce: return Tweeny(E::bounceInOut, t);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: return Expo(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: return Back(ease, t, p.overshoot);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, p.amplitude, p.period);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return Flash(ease, t, p.flashes);
  }
  // Reached only by a value that is none of the enumerators; it is then treated as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  for (const Named& n : kNames) {
    if (n.ease == ease) return n.name;
  }
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const Named& n : kNames) {
    if (SameIgnoringCase(n.name, name)) return n.ease;
  }
  return std::nullopt;
}

// Does not fail on bad data: the caller gets a usable ease, and the log line starts with `where`
// so the faulty entry can be found.
Ease EaseFromNameOr(std::string_view name, std::string_view where) {
  if (auto e = EaseFromName(name)) return *e;
  LogError(std::string(where) + ": unknown ease \"" + std::string(name) + "\", using " +
           std::string(EaseName(kDefaultEase)));
  return kDefaultEase;
}

}  // namespace vz
