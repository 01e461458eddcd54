#pragma once
// Draws every level of the catalogue, checks it against the rules the game and its
// design set, prints what the builder will make of it, and writes its assets.
#include "tools/levelgen/catalogue.h"
#include "tools/levelgen/options.h"

namespace vz::levelgen {

// False when a level breaks a rule (then no asset is written) or a file cannot be written.
bool GenerateAssets(const Catalogue& catalogue, const Options& options);

}  // namespace vz::levelgen
