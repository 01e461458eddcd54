/*
 * Finds asset files below the assets folder and keeps loaded objects in one cache, by type and
 * then by path. A load asks Cached first; on a miss it reads the file and passes the result, null
 * included, to Keep, which returns the raw pointer the caller receives. The cache owns the
 * objects, so those raw pointers are good only until ClearCache, unless ownership is shared
 * through LoadTextureShared.
 */
#include "platform/storage/resources.h"

#include <algorithm>
#include <vector>

#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

// The transparent hash lets a cache be searched with a string_view without building a string for
// each lookup.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
// Per type, per path; a null object records a failed load.
using PathCache = std::unordered_map<std::string, std::shared_ptr<void>, PathHash, std::equal_to<>>;

// Built on first use, so it does not depend on the order in which source files initialise their
// statics.
std::map<std::type_index, PathCache>& Cache() {
  static std::map<std::type_index, PathCache> cache;
  return cache;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Caches, "resources", [] { Resources::ClearCache(); });

// Judges the written path only, part by part: "Levels/Level 3" passes, while "/x", "../x" and even
// "a/../b" are refused.
bool StaysUnderRoot(const fs::path& relative) {
  if (relative.empty() || relative.has_root_path()) return false;
  for (const fs::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

// Found with a null object means an earlier load failed and should not be tried again; not found
// means no load has been recorded since the last clear.
Resources::CacheEntry Resources::Cached(std::type_index type, std::string_view path) {
  auto byType = Cache().find(type);
  if (byType == Cache().end()) return {};
  auto it = byType->second.find(path);
  if (it == byType->second.end()) return {};
  return {true, it->second.get()};
}

void* Resources::Keep(std::type_index type, std::string_view path, std::shared_ptr<void> object) {
  // Taken before the move, which leaves `object` null.
  void* raw = object.get();
  Cache()[type].insert_or_assign(std::string(path), std::move(object));
  return raw;
}

namespace {

std::vector<void (*)()>& CacheClearedListeners() {
  static std::vector<void (*)()> listeners;
  return listeners;
}

}  // namespace

void Resources::OnCacheCleared(void (*listener)()) {
  auto& listeners = CacheClearedListeners();
  // Adding a listener twice has no effect, so each runs once per clear.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void Resources::ClearCache() {
  // Listeners run while the cached assets still exist, so what they release may still refer to
  // them.
  for (void (*listener)() : CacheClearedListeners()) listener();
  Cache().clear();
}

fs::path Resources::FileOf(std::string_view path, std::string_view extension) {
  const fs::path relative(path);
  if (!StaysUnderRoot(relative)) {
    LogError("asset path \"" + std::string(path) + "\" is not inside the assets folder");
    return {};
  }
  // The extension is appended as text, so a dot in the name survives: "v1.2" becomes "v1.2.json",
  // where replacing the extension would give "v1.json".
  return paths::AssetsDir() / (std::string(path) + std::string(extension));
}

std::string Resources::AssetName(std::string_view path) { return fs::path(path).filename().string(); }

bool Resources::Exists(std::string_view path) {
  const fs::path relative(path);
  if (!StaysUnderRoot(relative)) return false;
  const std::string base = (paths::AssetsDir() / relative).string();
  std::error_code ec;
  // The error_code overload answers false on a file system error instead of throwing.
  return fs::is_regular_file(base + ".json", ec) || fs::is_regular_file(base + ".png", ec);
}

Texture2D* Resources::LoadTexture(std::string_view path) {
  if (CacheEntry hit = Cached(typeid(Texture2D), path); hit.found) return static_cast<Texture2D*>(hit.object);
  std::shared_ptr<Texture2D> texture;
  // A refused path leaves the texture null, and that is cached like a failed read, so the error is
  // not logged again on the next call.
  if (fs::path file = FileOf(path, ".png"); !file.empty()) texture = Texture2D::FromPng(file);
  if (texture) texture->name = AssetName(path);
  return static_cast<Texture2D*>(Keep(typeid(Texture2D), path, std::move(texture)));
}

std::shared_ptr<Texture2D> Resources::LoadTextureShared(std::string_view path) {
  Texture2D* raw = LoadTexture(path);
  if (!raw) return nullptr;
  const PathCache& textures = Cache()[typeid(Texture2D)];
  auto it = textures.find(path);
  // Shares the cache entry's ownership count while pointing at the typed texture, since the entry
  // itself is a shared_ptr to void.
  return it == textures.end() ? nullptr : std::shared_ptr<Texture2D>(it->second, raw);
}

void Resources::LogMembers(const fs::path& file, std::string_view what, const std::vector<std::string>& names,
                           bool error) {
  if (names.empty()) return;
  std::string line = file.string() + ": " + std::string(what);
  for (std::size_t i = 0; i < names.size(); ++i) line += (i ? ", " : " ") + names[i];
  error ? LogError(line) : LogWarning(line);
}

}  // namespace vz
