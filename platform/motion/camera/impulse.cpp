#include "platform/motion/camera/impulse.h"

#include <algorithm>

#include "platform/core/reset.h"
#include "platform/time/time.h"

namespace vz {
namespace {

std::vector<Impulse>& List() {
  static std::vector<Impulse> list;
  return list;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "impulses", [] { Impulses::Clear(); });

float SmoothStep(float u) {
  u = mathf::Clamp01(u);
  return u * u * (3.0f - 2.0f * u);
}

void DropFinished(float now) {
  std::erase_if(List(), [now](const Impulse& i) { return i.Over(now); });
}

}  // namespace

float ImpulseEnvelope::At(float t) const {
  if (t < 0.0f || t > length()) return 0.0f;
  if (t < attack) return SmoothStep(t / attack);
  t -= attack;
  if (t <= sustain) return 1.0f;
  t -= sustain;
  return decay > 0.0f ? 1.0f - SmoothStep(t / decay) : 0.0f;
}

Vector3 Impulse::DisplacementAt(float time) const {
  // Made in a physics step, an impulse is stamped with the fixed clock, which may run a
  // hair ahead of the frame's: it then starts at rest rather than not at all.
  float t = std::max(0.0f, time - startTime);
  float wave = std::sin(2.0f * mathf::kPi * frequency * t);  // starts at rest, no jump
  return velocity * (wave * envelope.At(t));
}

void Impulses::Add(const Impulse& impulse) {
  DropFinished(Time::time());
  List().push_back(impulse);
}

Vector3 Impulses::Displacement() {
  float now = Time::time();
  DropFinished(now);
  Vector3 sum{0, 0, 0};
  for (const Impulse& i : List()) sum += i.DisplacementAt(now);
  return sum;
}

const std::vector<Impulse>& Impulses::Active() { return List(); }

void Impulses::Clear() { List().clear(); }

}  // namespace vz
