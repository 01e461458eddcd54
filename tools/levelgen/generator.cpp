/*
 * Takes the catalogue through a fixed order: check its names, draw both lists into memory, print
 * and check the levels, write previews, then write assets. The assets wait until every level has
 * passed, but previews come earlier and so also show a level that broke a rule. Asset writers are
 * chained with &&, so the first file that fails stops those after it, and files already written
 * stay on disk.
 */
#include "tools/levelgen/generator.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tools/levelgen/asset_files.h"
#include "tools/levelgen/asset_paths.h"
#include "tools/levelgen/bonus_sprites.h"
#include "tools/levelgen/drawn_level.h"
#include "tools/levelgen/image.h"
#include "tools/levelgen/level_rules.h"

namespace vz::levelgen {
namespace {

// A 40 x 28 picture becomes a 320 x 224 preview.
constexpr int kPreviewCellPixels = 8;
// Previews stand on a sky colour, so the picture reads as it will in the game.
constexpr Rgba kPreviewSky{191, 227, 245, 255};

Image Preview(const Picture& picture) {
  Image image = Enlarge(picture, kPreviewCellPixels);
  // Four bytes a pixel, alpha last. Only fully transparent pixels take the sky colour, and they
  // become opaque with it.
  for (std::size_t at = 0; at < image.rgba.size(); at += 4) {
    if (image.rgba[at + 3] != 0) continue;
    image.rgba[at] = kPreviewSky.r;
    image.rgba[at + 1] = kPreviewSky.g;
    image.rgba[at + 2] = kPreviewSky.b;
    image.rgba[at + 3] = kPreviewSky.a;
  }
  return image;
}

bool WritePreviews(const std::vector<DrawnLevel>& levels, const std::filesystem::path& dir) {
  bool ok = true;
  // &= still calls WritePng after a failure, so one bad file does not cost the other previews.
  // Both lists may share the directory because CheckCatalogue refuses a name used twice across
  // them.
  for (const DrawnLevel& level : levels) ok &= WritePng(Preview(level.picture), dir / (level.entry->name + ".png"));
  return ok;
}

std::filesystem::path AssetFile(const std::filesystem::path& root, const std::string& path, const char* extension) {
  // The extension is joined to the text rather than set on the path, so a dot within a level name
  // survives.
  return root / (path + extension);
}

bool WriteNormalLevel(const DrawnLevel& level, const std::filesystem::path& root) {
  // Kept without extension, as the same string locates the PNG and goes into the settings JSON.
  std::string texture = paths::kLevelTextures + level.entry->name;
  return WritePng(level.texture, AssetFile(root, texture, ".png")) &&
         WriteJson(BuildSettingsJson(*level.entry, texture),
                   AssetFile(root, paths::kLevels + level.entry->name, ".json"));
}

bool WriteBonusLevel(const DrawnLevel& level, const std::filesystem::path& root) {
  const std::string& name = level.entry->name;
  std::string texture = paths::kBonusTextures + name;
  std::string building = paths::kBonusBuildings + name;
  std::string sprites = paths::kBonusSprites + name;
  // The bonus level's own JSON comes last: it is given the building and sprite paths, and is
  // written only once those files are.
  return WritePng(level.texture, AssetFile(root, texture, ".png")) &&
         WriteJson(BuildSettingsJson(*level.entry, texture), AssetFile(root, building, ".json")) &&
         WritePng(BackgroundSprite(level.picture), AssetFile(root, sprites + " Background", ".png")) &&
         WritePng(FillSprite(level.picture), AssetFile(root, sprites + " Fill", ".png")) &&
         WritePng(OriginalSprite(level.picture), AssetFile(root, sprites + " Original", ".png")) &&
         WriteJson(BonusBuildSettingsJson(building, sprites), AssetFile(root, paths::kBonusLevels + name, ".json"));
}

bool WriteShared(const Catalogue& catalogue, const std::filesystem::path& root) {
  bool ok = WriteJson(MaterialHolderInfoJson(), AssetFile(root, paths::kPalette, ".json"));
  for (int slot = 0; slot < kPaletteSlots; ++slot) {
    // After a failure the loops run on but write nothing, as ok short-circuits the call.
    ok = ok && WriteJson(BrickMaterialJson(), AssetFile(root, PaletteMaterialPath(slot), ".json"));
  }
  for (const ObstacleEntry& obstacle : catalogue.obstacles) {
    ok = ok && WriteJson(ObstaclesSettingsJson(obstacle), AssetFile(root, paths::kObstacles + obstacle.name, ".json"));
  }
  return ok && WriteJson(LevelSettingsJson(catalogue), AssetFile(root, paths::kLevelSettings, ".json"));
}

}  // namespace

bool GenerateAssets(const Catalogue& catalogue, const Options& options) {
  if (!CheckCatalogue(catalogue)) return false;
  // Each drawn level points at its entry in the catalogue, which must therefore outlive both
  // lists.
  std::vector<DrawnLevel> levels = DrawLevels(catalogue.levels, "level");
  std::vector<DrawnLevel> bonuses = DrawLevels(catalogue.bonusLevels, "bonus");
  bool ok = true;
  for (const auto* list : {&levels, &bonuses}) {
    for (const DrawnLevel& level : *list) {
      // A level with a step below 1 was never surveyed, so there is nothing to print; CheckLevel
      // reports it.
      if (level.survey.samplingStep >= 1) PrintLevel(level);
      ok &= CheckLevel(level);
    }
  }
  WarnUnlessGrowing(levels);
  // Drawn from the pictures, not the textures, so even a level that cannot be sampled gets a
  // preview.
  bool previewed =
      options.preview.empty() || (WritePreviews(levels, options.preview) && WritePreviews(bonuses, options.preview));
  if (!ok) {
    LogError("levelgen: no asset written, the levels above break the rules");
    return false;
  }
  if (options.check) return previewed;
  for (const DrawnLevel& level : levels) ok = ok && WriteNormalLevel(level, options.assets);
  for (const DrawnLevel& level : bonuses) ok = ok && WriteBonusLevel(level, options.assets);
  ok = ok && WriteShared(catalogue, options.assets);
  if (ok) std::printf("written under %s\n", options.assets.string().c_str());
  // A failed preview does not hold back the assets, but it still makes the run fail.
  return ok && previewed;
}

}  // namespace vz::levelgen
