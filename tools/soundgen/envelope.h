#pragma once
// Gain curves. Every one starts from silence with a smooth rise, so no sound begins with
// a step (a click).
#include "tools/soundgen/signal.h"

namespace soundgen {

// A smooth rise over `attack`, then an exponential fall with time constant `tau`.
Curve Strike(float attack, float tau);
// Rise over `attack`, hold to `releaseAt`, smooth fall to silence over `release`.
Curve Swell(float attack, float releaseAt, float release);
// A smooth hump from silence to 1 at `peakAt` and back to silence at `end`.
Curve Hump(float peakAt, float end);
// `curve` shifted to start at `at` (silent before).
Curve Delayed(Curve curve, float at);

}  // namespace soundgen
