/*
 * Turns catalogue entries into the JSON of the game's data assets and writes such JSON to disk.
 * The builder functions only assemble objects in memory and name other assets by path; WriteJson
 * alone touches the file system. The objects keep insertion order, so the order of the assignments
 * is the order of the members in the file.
 */
#include "tools/levelgen/asset_files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "tools/levelgen/asset_paths.h"

namespace vz::levelgen {
namespace {

Json Names(const std::vector<LevelEntry>& levels) {
  Json names = Json::array();
  for (const LevelEntry& level : levels) names.push_back(level.name);
  return names;
}

// No level is skipped, so entry i here belongs to the same level as entry i of Names.
Json ObstacleNames(const std::vector<LevelEntry>& levels) {
  Json names = Json::array();
  for (const LevelEntry& level : levels) names.push_back(level.obstacle);
  return names;
}

}  // namespace

Json BuildSettingsJson(const LevelEntry& level, const std::string& texturePath) {
  Json json = Json::object();
  json["materialHolderInfo"] = paths::kPalette;
  json["brickSize"] = level.brickSize;
  json["textureMap"] = texturePath;
  json["pixelStep"] = level.pixelStep;
  json["materialCheatBound"] = kMaterialCheatBound;
  return json;
}

Json BonusBuildSettingsJson(const std::string& buildSettingsPath, const std::string& spritePrefix) {
  Json json = Json::object();
  json["buildSettings"] = buildSettingsPath;
  json["backgroundImage"] = spritePrefix + " Background";
  json["fillImage"] = spritePrefix + " Fill";
  json["originalImage"] = spritePrefix + " Original";
  return json;
}

Json ObstaclesSettingsJson(const ObstacleEntry& obstacle) {
  Json json = Json::object();
  json["obtacles"] = obstacle.templateName;  // "" : no obstacle in that level
  return json;
}

// Pads the slot to two digits: 3 becomes "03", and the twelve slots run from "00" to "11".
std::string PaletteMaterialPath(int slot) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", slot);
  return paths::kPaletteMaterials + number;
}

Json MaterialHolderInfoJson() {
  Json materials = Json::array();
  for (int slot = 0; slot < kPaletteSlots; ++slot) materials.push_back(PaletteMaterialPath(slot));
  Json json = Json::object();
  json["cachedMats"] = materials;
  json["index"] = 0;
  return json;
}

// A free slot: white with alpha 0, the colour the palette's reset gives every slot.
Json BrickMaterialJson() {
  Json json = Json::object();
  json["color"] = Json{{"r", 1.0}, {"g", 1.0}, {"b", 1.0}, {"a", 0.0}};
  return json;
}

Json LevelSettingsJson(const Catalogue& catalogue) {
  Json json = Json::object();
  json["isVibrationEnable"] = true;
  json["isSoundEnable"] = true;
  json["buildingOrder"] = Names(catalogue.levels);
  json["bonusLevelOrder"] = Names(catalogue.bonusLevels);
  json["obtacles_LevelOrder"] = ObstacleNames(catalogue.levels);
  json["obtacles_BonusLevelOrder"] = ObstacleNames(catalogue.bonusLevels);
  return json;
}

bool WriteJson(const Json& json, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    LogError("levelgen: cannot create folder " + file.parent_path().string() + ": " + ec.message());
    return false;
  }
  std::filesystem::path temporary = file;
  // Appending keeps the temporary file in the target's folder, and so normally on the same file
  // system, which the rename needs.
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    // Flushing here brings out write errors that the destructor would swallow; a stream that
    // failed to open is caught too.
    if (!out.flush()) {
      LogError("levelgen: cannot write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    LogError("levelgen: cannot replace " + file.string() + ": " + ec.message());
    // This reuses ec, so the rename's message has to be logged first.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace vz::levelgen
