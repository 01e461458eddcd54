#pragma once
// Where the game reads its assets and writes its saves, logs and caches.
#include <filesystem>
#include <string>
#include <vector>

namespace vz::paths {

// A resource root and what chose it, for --help and the log.
struct AssetsRoot {
  std::filesystem::path dir;  // empty when no searched folder exists
  std::string origin;         // what chose it, as --help and the log say it ("--assets", "VZ_ASSETS", ...)
};

// The resource root: --assets, else $VZ_ASSETS, else the installed share folder beside
// the program (../share/varovazu from its bin folder), else ./assets in the working
// directory, else the source tree's assets/ for a build run in place.
AssetsRoot FindAssetsDir();
// The folders searched when neither --assets nor $VZ_ASSETS names one, in order.
std::vector<AssetsRoot> SearchedAssetsDirs();
// FindAssetsDir's folder; the source tree's when none exists, so that lookups fail by name.
std::filesystem::path AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);

// Preferences store, events.jsonl, caches, the log: --data-dir, else
// $XDG_DATA_HOME/varovazu, else ~/.local/share/varovazu. Created on first use.
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

}  // namespace vz::paths
