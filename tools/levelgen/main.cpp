// levelgen: draws the level pictures and writes the level, bonus level, obstacle,
// palette and level-order assets. See README.md.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tools/levelgen/catalogue.h"
#include "tools/levelgen/generator.h"
#include "tools/levelgen/options.h"

int main(int argc, char** argv) {
  using namespace vz::levelgen;
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options = ParseOptions(args, VZ_LEVELGEN_ASSETS_DIR);
  if (!options.error.empty()) {
    vz::LogError("levelgen: " + options.error);
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  return GenerateAssets(Levels(), options) ? 0 : 1;
}
