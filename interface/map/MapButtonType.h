#pragma once
// The kind of a level-map point, stored as an int in scene data.
enum class MapButtonType : int {
  Level = 0,       // a normal level point
  BonusLevel = 1,  // a bonus point with a box
};
