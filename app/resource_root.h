#pragma once
// The resource root is checked before anything starts: a folder from which the first
// level cannot be built would give an empty game, and the test player would wait forever.
#include <string>

#include "platform/core/paths.h"

namespace varovazu {

// Why the game cannot be played from `root`, or empty when it can: the folder holds the
// level order and the first level it names, with its picture.
std::string ResourceRootProblem(const vz::paths::AssetsRoot& root);

// "resource root: DIR (what chose it)", or where none was found.
std::string DescribeResourceRoot(const vz::paths::AssetsRoot& root);

}  // namespace varovazu
