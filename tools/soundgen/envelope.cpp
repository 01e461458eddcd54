/*
 * Each function here returns a closure that keeps its own copy of the parameters and works out the
 * gain for a given time, with rises and smooth falls sharing one half-cosine ease.
 */
#include "tools/soundgen/envelope.h"

#include <cmath>

namespace soundgen {
namespace {

// 0..1 to 0..1 with zero slope at both ends.
float Smooth(float x) {
  // Without the clamp the cosine would turn back after its end, and Swell and Hump would grow loud
  // again instead of staying silent.
  x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
  return 0.5f - 0.5f * std::cos(kPi * x);
}

}  // namespace

Curve Strike(float attack, float tau) {
  return [=](float t) { return t < attack ? Smooth(t / attack) : std::exp(-(t - attack) / tau); };
}

Curve Swell(float attack, float releaseAt, float release) {
  return [=](float t) {
    if (t < attack) return Smooth(t / attack);
    if (t < releaseAt) return 1.0f;
    return 1.0f - Smooth((t - releaseAt) / release);
  };
}

Curve Hump(float peakAt, float end) {
  return [=](float t) { return t < peakAt ? Smooth(t / peakAt) : 1.0f - Smooth((t - peakAt) / (end - peakAt)); };
}

Curve Delayed(Curve curve, float at) {
  return [=](float t) { return t < at ? 0.0f : curve(t - at); };
}

}  // namespace soundgen
