#include "tools/levelgen/drawn_level.h"

#include <cstdio>

#include "tools/levelgen/asset_files.h"

namespace vz::levelgen {
namespace {

// The pool's brick template is a unit cube, so a brick's spacing is its brickSize.
constexpr float kBrickTemplateScale = 1.0f;

float BrickSpacing(const LevelEntry& entry) { return kBrickTemplateScale * static_cast<float>(entry.brickSize); }

DrawnLevel Draw(const LevelEntry& entry, const std::string& kind, int number) {
  DrawnLevel level;
  level.entry = &entry;
  level.kind = kind;
  level.number = number;
  level.picture = entry.draw();
  // Drawn at one cell a sample, every sample lands on its own cell whatever the step.
  int step = SamplingStep(entry.pixelStep, BrickSpacing(entry));
  if (step >= 1) {
    level.texture = Enlarge(level.picture, step);
    level.survey =
        SurveyBricks(level.texture, entry.pixelStep, BrickSpacing(entry), static_cast<float>(kMaterialCheatBound));
  }
  return level;
}

}  // namespace

std::vector<DrawnLevel> DrawLevels(const std::vector<LevelEntry>& entries, const std::string& kind) {
  std::vector<DrawnLevel> drawn;
  for (std::size_t i = 0; i < entries.size(); ++i) drawn.push_back(Draw(entries[i], kind, static_cast<int>(i) + 1));
  return drawn;
}

std::string Title(const DrawnLevel& level) {
  return level.kind + " " + std::to_string(level.number) + " \"" + level.entry->name + "\"";
}

void PrintLevel(const DrawnLevel& level) {
  const BrickSurvey& s = level.survey;
  double size = level.entry->brickSize;
  std::printf("%-5s %2d  %-16s %3d x %-3d bricks of %.2f m = %5.1f x %4.1f m, %d px a brick: %4d bricks, %d colours\n",
              level.kind.c_str(), level.number, level.entry->name.c_str(), s.columns, s.rows, size, s.columns * size,
              s.rows * size, s.samplingStep, s.bricks, static_cast<int>(s.colours.size()));
  std::fflush(stdout);  // keeps the lines in order with the log's on stderr
}

}  // namespace vz::levelgen
