#pragma once
// The data assets, as JSON objects whose members are the asset type's fields in
// declaration order; a reference to another asset is its resource path.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelgen/catalogue.h"

namespace vz::levelgen {

using Json = nlohmann::ordered_json;

// Slots of the brick palette: a level may use at most kPaletteSlots - 1 colours, since
// the builder never claims slot 0.
inline constexpr int kPaletteSlots = 12;
inline constexpr double kMaterialCheatBound = 0.15;

Json BuildSettingsJson(const LevelEntry& level, const std::string& texturePath);
Json BonusBuildSettingsJson(const std::string& buildSettingsPath, const std::string& spritePrefix);
Json ObstaclesSettingsJson(const ObstacleEntry& obstacle);
Json MaterialHolderInfoJson();
Json BrickMaterialJson();
Json LevelSettingsJson(const Catalogue& catalogue);

std::string PaletteMaterialPath(int slot);

// Writes through a temporary file, so a reader never sees half an asset; logs errors.
bool WriteJson(const Json& json, const std::filesystem::path& file);

}  // namespace vz::levelgen
