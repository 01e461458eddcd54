/*
 * Runs a signal in place through one second-order filter. Filter reads the cutoff curve at every
 * 16th sample and Set turns it into coefficients, which Step applies to the current input and the
 * last two inputs and outputs. Set leaves that history alone, so the cutoff can move without
 * restarting the filter.
 */
#include "tools/soundgen/filter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Coefficients follow a moving cutoff this often: smooth enough, far cheaper than per sample.
constexpr int kUpdateFrames = 16;

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void Set(FilterKind kind, double hz, double q) {
    // The clamp holds the frequency between 10 Hz and 19845 Hz, short of half the sample rate,
    // wherever the curve goes.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
    switch (kind) {
      case FilterKind::LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
      case FilterKind::HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
      case FilterKind::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;  // 0 dB peak
    }
    b0 /= a0, b1 /= a0, b2 /= a0;
    a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  }

  float Step(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return static_cast<float>(y);
  }
};

}  // namespace

void Filter(Signal& signal, FilterKind kind, const Curve& hz, float q) {
  Biquad biquad;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Index 0 passes this test, so the coefficients are set before the first Step.
    if (i % kUpdateFrames == 0) biquad.Set(kind, hz(TimeOf(static_cast<int>(i))), q);
    signal[i] = biquad.Step(signal[i]);
  }
}

}  // namespace soundgen
