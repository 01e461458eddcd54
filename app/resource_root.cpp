/*
 * Decides whether a resource folder can start the game and words the answer for the log and the
 * help text. The checks run from the folder itself to the level order, the first level and its
 * picture, and the first failure is the one reported. An empty string means that no problem was
 * found.
 */
#include "app/resource_root.h"

#include <system_error>

#include "gameplay/level/BuildSettings.h"
#include "gameplay/settings/LevelSettings.h"
#include "platform/storage/resources.h"

namespace varovazu {
namespace {

std::string Searched() {
  std::string list;
  for (const vz::paths::AssetsRoot& candidate : vz::paths::SearchedAssetsDirs()) {
    list += (list.empty() ? "" : ", ") + candidate.dir.string();
  }
  return list;
}

// What the folder lacks to build the first level; loading logs the file's own fault.
std::string FirstLevelProblem() {
  // Each load depends on the one before: the order names the level, and the level names the
  // picture.
  const LevelSettings* order = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  if (!order) return "Settings/LevelSettings.json is missing or unreadable";
  if (order->buildingOrder.empty()) return "Settings/LevelSettings.json names no level in buildingOrder";
  const std::string first = "Levels/" + order->buildingOrder.front();
  const BuildSettings* level = vz::Resources::Load<BuildSettings>(first);
  if (!level) return "its first level " + first + ".json is missing or unreadable";
  // The reference tests false when the picture does not load, yet its path can still be read for
  // the message.
  if (!level->textureMap) {
    return "the picture '" + level->textureMap.path + "' of its first level is missing or unreadable";
  }
  return "";
}

}  // namespace

std::string ResourceRootProblem(const vz::paths::AssetsRoot& root) {
  if (root.dir.empty()) {
    return "no resource root: none of " + Searched() + " is a folder; name one with --assets DIR or VZ_ASSETS";
  }
  // With an error code is_directory does not throw; a folder that cannot be examined counts as not
  // a folder.
  std::error_code ec;
  const std::string where = "resource root " + root.dir.string() + " (" + root.origin + ")";
  if (!std::filesystem::is_directory(root.dir, ec)) return where + " is not a folder";
  // This check is not given root: it reads through vz::Resources, so it runs only after root is
  // known to be a folder.
  const std::string problem = FirstLevelProblem();
  return problem.empty() ? "" : where + " cannot be played: " + problem;
}

std::string DescribeResourceRoot(const vz::paths::AssetsRoot& root) {
  if (root.dir.empty()) return "resource root: none found (searched " + Searched() + ")";
  return "resource root: " + root.dir.string() + " (" + root.origin + ")";
}

}  // namespace varovazu
