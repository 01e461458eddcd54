// The varovazu executable: reads the command line, sets up the engine layer, registers
// the scenes and runs the frame loop.
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  varovazu::ParseResult parsed = varovazu::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::cerr << "varovazu: " << parsed.error << "\n" << varovazu::UsageText();
    return 2;
  }
  return varovazu::RunGame(parsed.options);
}
