/*
 * Picks the asset and data directories, trying an explicit override first, then the environment,
 * then fallbacks. Only the overrides are stored, so each call sees the current environment.
 */
#include "platform/core/paths.h"

#include <cstdlib>
#include <optional>

#ifndef VZ_SOURCE_ASSETS_DIR
#define VZ_SOURCE_ASSETS_DIR "assets"
#endif

namespace vz::paths {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& AssetsOverride() {
  static std::optional<fs::path> dir;
  return dir;
}
std::optional<fs::path>& DataOverride() {
  static std::optional<fs::path> dir;
  return dir;
}

fs::path DefaultDataDir() {
  // An empty variable counts as unset; otherwise the result would be relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "varovazu";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "varovazu";
  }
  return fs::temp_directory_path() / "varovazu";
}

}  // namespace

fs::path AssetsDir() {
  if (AssetsOverride()) return *AssetsOverride();
  if (const char* env = std::getenv("VZ_ASSETS"); env && *env) return env;
  std::error_code ec;
  // Made absolute so that the returned path survives a later change of working directory.
  if (fs::is_directory("assets", ec)) return fs::absolute("assets");
  return VZ_SOURCE_ASSETS_DIR;
}

void SetAssetsDir(const fs::path& dir) { AssetsOverride() = dir; }

fs::path DataDir() {
  fs::path dir = DataOverride() ? *DataOverride() : DefaultDataDir();
  // A failed creation does not throw; the path is returned anyway and the failure shows when a
  // file is opened there.
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

void SetDataDir(const fs::path& dir) { DataOverride() = dir; }

}  // namespace vz::paths
