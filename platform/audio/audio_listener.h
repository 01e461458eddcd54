#pragma once
// The ear of the scene. Its volume is global: it scales every sound, playing ones too.
#include "platform/core/component.h"

namespace vz {

class AudioListener : public Component {
 public:
  static float volume();
  static void set_volume(float value);  // clamped to 0..1
};

}  // namespace vz
