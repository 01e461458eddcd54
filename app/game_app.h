#pragma once
#include "app/command_line.h"

namespace varovazu {

// Sets up the engine layer from the options, runs the game, and returns the exit status.
int RunGame(const CommandLine& options);

}  // namespace varovazu
