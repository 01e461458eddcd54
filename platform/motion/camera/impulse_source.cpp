/*
 * Turns the source's current settings into a time-stamped impulse; the list keeps a copy, so later
 * edits leave it unchanged.
 */
#include "platform/motion/camera/impulse_source.h"

#include "platform/time/time.h"

namespace vz {

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
  Impulse impulse;
  impulse.velocity = velocity * amplitudeGain;
  impulse.frequency = frequency;
  impulse.envelope = envelope;
  impulse.startTime = Time::time();
  Impulses::Add(impulse);
  ++generated_;
}

}  // namespace vz
