#pragma once
// A mono signal at the output rate, as floats in -1..1, and the operations that build
// one sound out of layers.
#include <functional>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

using Signal = std::vector<float>;
// A curve over time in seconds: a frequency, a gain, a cutoff.
using Curve = std::function<float(float t)>;

inline int Frames(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
inline float TimeOf(int frame) { return static_cast<float>(frame) / kRate; }

Signal Silence(float seconds);
// Adds `layer` into `into` starting at `at` seconds, growing `into` when needed.
void MixInto(Signal& into, const Signal& layer, float at = 0.0f, float gain = 1.0f);
// Multiplies every sample by curve(t).
void Shape(Signal& signal, const Curve& gain);
// A smooth fall to silence over the last `seconds`: a layer cut while it still sounds
// would click.
void FadeOut(Signal& signal, float seconds);
// Soft clipping: rounds the peaks of a hit the way a hard surface does.
void Saturate(Signal& signal, float drive);
float Peak(const Signal& signal);

}  // namespace soundgen
