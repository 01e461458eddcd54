/*
 * Scales the summed shake of the impulses in flight by gain.
 */
#include "platform/motion/camera/impulse_listener.h"

#include "platform/motion/camera/impulse.h"

namespace vz {

Vector3 ImpulseListener::Displacement() const { return Impulses::Displacement() * gain; }

}  // namespace vz
