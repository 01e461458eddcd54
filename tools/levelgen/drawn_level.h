#pragma once
// A level of the catalogue once drawn: its picture, its PNG and what the builder will
// make of it.
#include <string>
#include <vector>

#include "tools/levelgen/brick_survey.h"
#include "tools/levelgen/catalogue.h"
#include "tools/levelgen/image.h"
#include "tools/levelgen/picture.h"

namespace vz::levelgen {

struct DrawnLevel {
  const LevelEntry* entry = nullptr;
  std::string kind;  // "level" or "bonus"
  int number = 0;    // place in its play order, from 1
  Picture picture{1, 1};
  Image texture;  // empty when the sampling step is below 1
  BrickSurvey survey;
};

std::vector<DrawnLevel> DrawLevels(const std::vector<LevelEntry>& entries, const std::string& kind);

// `level 3 "Lighthouse"`, for messages.
std::string Title(const DrawnLevel& level);

// One line on stdout: grid, brick size, size in metres, bricks, colours.
void PrintLevel(const DrawnLevel& level);

}  // namespace vz::levelgen
