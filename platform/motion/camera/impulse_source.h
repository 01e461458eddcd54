#pragma once
// Generates camera impulses: its default velocity gives the direction and strength of
// the next one, its signal settings the shape.
#include "platform/core/component.h"
#include "platform/motion/camera/impulse.h"

namespace vz {

class ImpulseSource : public Component {
 public:
  Vector3 defaultVelocity{0, -1, 0};
  float amplitudeGain = 1.0f;
  float frequency = 12.0f;
  ImpulseEnvelope envelope;

  void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
  void GenerateImpulse(const Vector3& velocity);
  void GenerateImpulseWithForce(float force) { GenerateImpulse(defaultVelocity * force); }

  int generatedCount() const { return generated_; }

 private:
  int generated_ = 0;
};

}  // namespace vz
