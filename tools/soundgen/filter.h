#pragma once
// Second-order filters (the audio-EQ cookbook's biquads) whose cutoff may move over time:
// noise through a moving band-pass is a whoosh.
#include "tools/soundgen/signal.h"

namespace soundgen {

enum class FilterKind { LowPass, HighPass, BandPass };

// Filters in place; `hz` is the cutoff or centre over time, `q` the resonance.
void Filter(Signal& signal, FilterKind kind, const Curve& hz, float q = 0.7071f);
inline void Filter(Signal& signal, FilterKind kind, float hz, float q = 0.7071f) {
  Filter(
      signal, kind, [hz](float) { return hz; }, q);
}

}  // namespace soundgen
