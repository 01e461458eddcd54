#pragma once
// The leaderboard card: five rows of generated rivals around the player's highlighted
// row, and the row template the climb grows in at the top.
#include "scenes/parts/ui_kit.h"

class DashBoard;

namespace scenes {

DashBoard& BuildLeaderboard(vz::RectTransform& parent, const ui::Place& place);

}  // namespace scenes
