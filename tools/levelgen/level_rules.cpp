/*
 * Turns the survey and texture of each drawn level into a verdict, after the names in the
 * catalogue have been checked on their own. Errors make a check return false, while height and
 * growth only log warnings. Checks carry on after an error so that one run lists the broken rules
 * together; only a level that could not be sampled stops at once.
 */
#include "tools/levelgen/level_rules.h"

#include <cstdio>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "tools/levelgen/asset_files.h"
#include "tools/levelgen/asset_paths.h"

namespace vz::levelgen {
namespace {

// A level must keep a few throws' worth of bricks and stay within what the physics
// step carries when an explosion knocks a large part of it off at once.
constexpr int kMinBricks = 300;
// Both bounds are allowed: 300 and 3000 bricks pass.
constexpr int kMaxBricks = 3000;
// Flat pixel art: few colours a picture.
constexpr int kMinColours = 3;
constexpr int kMaxColours = 8;
// Heights the cameras frame well; outside them a level is only warned about.
constexpr double kLowestMetres = 8.0;
// Also inclusive: 28 rows of 0.5 m are exactly 14 m and give no warning.
constexpr double kTallestMetres = 14.0;

// Eight chars hold the hash, six digits and the terminator. Alpha is left out, so colours that
// differ only in alpha read alike.
std::string Hexadecimal(Rgba c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// Tries each pair once, 28 pairs for 8 colours. The bound must stay the one Draw passes to
// SurveyBricks, or this check and the survey would judge by different limits.
std::vector<std::string> MergedColours(const BrickSurvey& survey) {
  std::vector<std::string> merged;
  for (std::size_t i = 0; i < survey.colours.size(); ++i) {
    for (std::size_t j = i + 1; j < survey.colours.size(); ++j) {
      if (SharesSlot(survey.colours[i], survey.colours[j], static_cast<float>(kMaterialCheatBound))) {
        merged.push_back(Hexadecimal(survey.colours[i]) + " and " + Hexadecimal(survey.colours[j]));
      }
    }
  }
  return merged;
}

// Opaque pixels in the PNG's last row, the ground the building stands on, read straight
// from the file's buffer rather than through the game's lower-left reading.
int GroundBricks(const Image& image) {
  int count = 0;
  // Rows are stored top first, so the ground is the last one: at 160 x 112 it starts at byte 111 *
  // 160 * 4 = 71040. The image needs at least one row, since the subtraction would otherwise go
  // negative before the cast.
  std::size_t lastRow = static_cast<std::size_t>(image.height - 1) * static_cast<std::size_t>(image.width) * 4;
  // Adds 1 for each pixel with alpha of 128 or more. A brick several pixels wide counts several
  // times, which is enough for a caller that compares with zero.
  for (int x = 0; x < image.width; ++x) count += image.rgba[lastRow + static_cast<std::size_t>(x) * 4 + 3] > 127;
  return count;
}

}  // namespace

bool CheckLevel(const DrawnLevel& level) {
  const BrickSurvey& s = level.survey;
  std::string title = Title(level);
  // Has to come first: such a level has an empty texture, which GroundBricks cannot read.
  if (s.samplingStep < 1) {
    LogError("levelgen: " + title + ": pixelStep x brickSize is below 1, the builder cannot sample it");
    return false;
  }
  bool ok = true;
  // Logs and clears ok without returning, so the later rules are still tested.
  auto fail = [&](const std::string& why) {
    LogError("levelgen: " + title + ": " + why);
    ok = false;
  };
  if (s.bricks < kMinBricks || s.bricks > kMaxBricks) {
    fail(std::to_string(s.bricks) + " bricks, outside " + std::to_string(kMinBricks) + ".." +
         std::to_string(kMaxBricks));
  }
  int colours = static_cast<int>(s.colours.size());
  if (colours < kMinColours || colours > kMaxColours) {
    fail(std::to_string(colours) + " colours, outside " + std::to_string(kMinColours) + ".." +
         std::to_string(kMaxColours));
  }
  for (const std::string& pair : MergedColours(s)) fail("colours " + pair + " would share one brick material");
  if (GroundBricks(level.texture) == 0) fail("its bottom row is empty: the building must stand on the ground");
  // A level that needs exactly kPaletteSlots already fails; the most it may use is one fewer.
  if (s.paletteSlots > kPaletteSlots - 1) fail("needs more palette slots than " + paths::kPalette + " has");
  double metres = s.rows * level.entry->brickSize;
  if (metres < kLowestMetres || metres > kTallestMetres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", metres);
    LogWarning("levelgen: " + title + " is " + text + " m tall");
  }
  return ok;
}

void WarnUnlessGrowing(const std::vector<DrawnLevel>& levels) {
  for (std::size_t i = 1; i < levels.size(); ++i) {
    // An equal count warns too. Starting at 1 means a list of one level has nothing to compare.
    if (levels[i].survey.bricks <= levels[i - 1].survey.bricks) {
      LogWarning("levelgen: " + Title(levels[i]) + " has no more bricks than the level before it");
    }
  }
}

bool CheckCatalogue(const Catalogue& catalogue) {
  bool ok = true;
  std::set<std::string> obstacles;
  for (const ObstacleEntry& o : catalogue.obstacles) obstacles.insert(o.name);
  // Declared outside the lambda so both calls share it: a bonus level cannot reuse a normal
  // level's name, which would collide in the preview directory.
  std::set<std::string> names;
  auto checkList = [&](const std::vector<LevelEntry>& list, const std::string& kind) {
    if (list.empty()) {
      LogError("levelgen: the catalogue has no " + kind + " level; the builder needs one at least");
      ok = false;
    }
    for (const LevelEntry& level : list) {
      // insert reports false when the name was already there, so the first use passes and each
      // repeat is logged.
      if (!names.insert(level.name).second) {
        LogError("levelgen: two levels are named \"" + level.name + "\"");
        ok = false;
      }
      if (!obstacles.contains(level.obstacle)) {
        LogError("levelgen: " + kind + " level \"" + level.name + "\" names a missing obstacle \"" + level.obstacle +
                 "\"");
        ok = false;
      }
    }
  };
  checkList(catalogue.levels, "normal");
  checkList(catalogue.bonusLevels, "bonus");
  return ok;
}

}  // namespace vz::levelgen
