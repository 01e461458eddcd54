#pragma once
// The rules a level must keep, from the builder's limits and the game's design. Each
// check logs every rule broken, naming the level, and returns true when none is.
#include <vector>

#include "tools/levelgen/catalogue.h"
#include "tools/levelgen/drawn_level.h"

namespace vz::levelgen {

// Names unique, every obstacle named exists, both play orders hold a level.
bool CheckCatalogue(const Catalogue& catalogue);

// Brick count, colours, palette slots, a ground row; warns about unusual heights.
bool CheckLevel(const DrawnLevel& level);

// Later levels should be bigger: only warns.
void WarnUnlessGrowing(const std::vector<DrawnLevel>& levels);

}  // namespace vz::levelgen
