#pragma once
// Camera impulses in flight: each is a shake along its velocity, an oscillation at its
// frequency under an attack, sustain and decay envelope, on the scaled clock. Sources
// add them; listeners sum them where the camera is.
#include <vector>

#include "platform/math/math.h"

namespace vz {

struct ImpulseEnvelope {
  float attack = 0.0f;   // seconds to rise to full strength
  float sustain = 0.2f;  // seconds at full strength
  float decay = 0.7f;    // seconds to fade to nothing
  float length() const { return attack + sustain + decay; }
  // 0..1 at `t` seconds after the impulse began; 0 outside it.
  float At(float t) const;
};

struct Impulse {
  Vector3 velocity{0, 0, 0};  // direction and strength (units of displacement)
  float frequency = 12.0f;    // oscillations per second
  ImpulseEnvelope envelope;
  float startTime = 0;  // Time::time() when it was generated

  Vector3 DisplacementAt(float time) const;
  bool Over(float time) const { return time > startTime + envelope.length(); }
};

class Impulses {
 public:
  static void Add(const Impulse& impulse);
  // Sum of every impulse at Time::time(); finished ones are dropped.
  static Vector3 Displacement();
  static const std::vector<Impulse>& Active();
  static void Clear();
};

}  // namespace vz
