/*
 * Picks the folder assets are read from and the folder data is written to. A folder set by
 * SetAssetsDir or SetDataDir wins, then environment variables, then built-in fallbacks. Only the
 * program's own folder is cached; the rest is worked out at each call, so a later override takes
 * effect at once.
 */
#include "platform/core/paths.h"

#include <cstdlib>
#include <optional>

#ifndef VZ_SOURCE_ASSETS_DIR
#define VZ_SOURCE_ASSETS_DIR "assets"
#endif
// The installed resource root, relative to the folder of the installed program.
#ifndef VZ_INSTALLED_ASSETS_DIR
#define VZ_INSTALLED_ASSETS_DIR "../share/varovazu"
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

// A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give
// the relative path "varovazu".
fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "varovazu";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "varovazu";
  }
  return fs::temp_directory_path() / "varovazu";
}

// The folder of the running program itself (symbolic links resolved); empty when the
// system does not say.
const fs::path& ProgramDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path here makes SearchedAssetsDirs leave out the installed folder.
    return ec ? fs::path() : exe.parent_path();
  }();
  return dir;
}

}  // namespace

std::vector<AssetsRoot> SearchedAssetsDirs() {
  std::vector<AssetsRoot> dirs;
  if (!ProgramDir().empty()) {
    // Folds the ".." by text alone: /usr/bin with ../share/varovazu becomes /usr/share/varovazu.
    dirs.push_back({(ProgramDir() / VZ_INSTALLED_ASSETS_DIR).lexically_normal(), "installed beside the program"});
  }
  std::error_code ec;
  if (fs::path here = fs::absolute("assets", ec); !ec) dirs.push_back({here, "./assets in the working directory"});
  dirs.push_back({VZ_SOURCE_ASSETS_DIR, "the source tree, for a build run in place"});
  return dirs;
}

AssetsRoot FindAssetsDir() {
  // The override and VZ_ASSETS are returned without checking that the folder exists, so a mistyped
  // one is not quietly replaced by a searched folder.
  if (AssetsOverride()) return {*AssetsOverride(), "--assets"};
  if (const char* env = std::getenv("VZ_ASSETS"); env && *env) return {env, "VZ_ASSETS"};
  for (AssetsRoot& candidate : SearchedAssetsDirs()) {
    std::error_code ec;
    if (fs::is_directory(candidate.dir, ec)) return candidate;
  }
  return {};
}

fs::path AssetsDir() {
  AssetsRoot root = FindAssetsDir();
  return root.dir.empty() ? fs::path(VZ_SOURCE_ASSETS_DIR) : root.dir;
}

void SetAssetsDir(const fs::path& dir) { AssetsOverride() = dir; }

fs::path DataDir() {
  fs::path dir = DataOverride() ? *DataOverride() : DefaultDataDir();
  // With an error code a failed creation does not throw, and the path is returned either way.
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

void SetDataDir(const fs::path& dir) { DataOverride() = dir; }

}  // namespace vz::paths
