#pragma once
#include <functional>

#include "app/command_line.h"

namespace varovazu {

// Sets up the engine layer from the options, runs the game, and returns the exit status.
// `beforeLoop` runs once the start-up scene is loaded, before the first frame (a driver
// such as the screenshot tour adds its objects there).
int RunGame(const CommandLine& options, const std::function<void()>& beforeLoop = {});

}  // namespace varovazu
