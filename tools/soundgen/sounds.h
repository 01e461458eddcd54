#pragma once
// The game's sounds: one recipe per file under assets/Sounds, named after the field of
// the sound manager that plays it.
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {

struct Sound {
  const char* name;  // file name without ".wav"
  float peakDb;      // loudness against the others, by ear
  Signal (*make)();
};

const std::vector<Sound>& Catalogue();

// impacts.cpp
Signal HitWall();
Signal HitTinyHammer();
Signal HitBigHammer();
Signal BrickSmall();
Signal BrickBig();
// motion.cpp
Signal ThrowHammer();
Signal Teleport();
// tones.cpp
Signal Success();
Signal OutOfStamina();
Signal StaminaUpgrade();
Signal PowerUpgrade();
Signal ScaleUpgrade();
Signal NoUpgrade();
Signal UIClick();

}  // namespace soundgen
