#pragma once
// On the object of a camera brain: adds the impulses in flight to the final camera pose.
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vz {

class ImpulseListener : public Component {
 public:
  float gain = 1.0f;

  // Position offset of the shake now.
  Vector3 Displacement() const;
};

}  // namespace vz
