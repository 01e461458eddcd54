#pragma once
// Levels come in groups of five; the level panel shows the group's numbers and how far
// the level stands in it.
namespace level_group {

inline constexpr int kGroupSize = 5;

// The group's number counted from 0, for a level number counted from 1.
int Factor(int levelNumber);
// The number of the i-th level of the group (i from 0).
int MemberNumber(int factor, int i);
// The fill of the group's slider: 1 for the group's last level, else its place in fifths
// less 0.025 (0.175, 0.375, 0.575, 0.775).
float Fill(int levelNumber);

}  // namespace level_group
