/*
 * Holds the table that ties each output name to its peak level and to the function that makes the
 * sound.
 */
#include "tools/soundgen/sounds.h"

namespace soundgen {

// Peaks leave room for a hit and its rubble, which play together.
const std::vector<Sound>& Catalogue() {
  // Built on the first call and kept, so the returned reference stays valid. It stores function
  // pointers, so listing the sounds synthesises nothing.
  static const std::vector<Sound> sounds = {
      {"ThrowHammer", -8.0f, ThrowHammer},
      {"Teleport", -12.0f, Teleport},
      {"HitWall", -7.0f, HitWall},
      {"HitTinyHammer", -8.0f, HitTinyHammer},
      {"HitBigHammer", -6.0f, HitBigHammer},
      {"BrickSmall", -7.0f, BrickSmall},
      {"BrickBig", -6.0f, BrickBig},
      {"Success", -9.0f, Success},
      {"OutOfStamina", -10.0f, OutOfStamina},
      {"StaminaUpgrade", -11.0f, StaminaUpgrade},
      {"PowerUpgrade", -11.0f, PowerUpgrade},
      {"ScaleUpgrade", -11.0f, ScaleUpgrade},
      {"NoUpgrade", -10.0f, NoUpgrade},
      {"UIClick", -11.0f, UIClick},
  };
  return sounds;
}

}  // namespace soundgen
