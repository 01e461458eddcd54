#pragma once
// The destruction progress of a level: the share of its bricks knocked off and the
// label text for it.
#include <string>

namespace progress_percent {

// Knocked-off share in single precision; 0 while the level has no bricks (a level whose
// build placed nothing, or a count reset by a failed level).
float Share(int activatedBricks, int levelBricks);

// "%" and the share in percent, rounded to the nearest integer with halves to even:
// 95 of 200 bricks gives "%48".
std::string Text(float share);

}  // namespace progress_percent
