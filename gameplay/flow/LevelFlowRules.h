#pragma once
// The arithmetic of a level's set-up: its title, which platform and sky variant it gets
// and which row of the upgrade bounds applies.
#include <string>

namespace level_flow {

// "Bonus Level", or "Level N" with N the normal-level counter plus one.
std::string LevelTitle(bool onBonusLevel, int levelIndex);

// (levelIndex / perLevel) modulo count: consecutive levels share a variant. -1 when
// there is no variant; a share below 1 counts as 1.
int VariantFor(int levelIndex, int perLevel, int count);

// The counter, clamped to the last row of a table of `rows` rows (0 for an empty one).
int BoundsRow(int levelIndex, int rows);

}  // namespace level_flow
