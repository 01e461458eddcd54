#pragma once
// Where the game reads its assets and writes its saves, logs and caches.
#include <filesystem>

namespace vz::paths {

// The resource root: --assets, else $VZ_ASSETS, else ./assets beside the working
// directory, else the source tree's assets/ (compiled in).
std::filesystem::path AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);

// Preferences store, events.jsonl, caches, the log: --data-dir, else
// $XDG_DATA_HOME/varovazu, else ~/.local/share/varovazu. Created on first use.
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

}  // namespace vz::paths
