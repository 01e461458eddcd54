#pragma once
// Assets by path under the resource root (paths::AssetsDir()), the path written without
// its extension: Resources::Load<LevelSettings>("Levels/Level 3") reads
// "Levels/Level 3.json". A data asset type has `static const FieldTable<T>& Fields()`;
// the JSON members overwrite the fields of a default-constructed T and members that do
// not fit are logged and skipped. Loaded assets are cached by path and live until
// ClearCache(); a failed load is logged once and answers nullptr until then. Main thread
// only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/core/log.h"
#include "platform/storage/json_file.h"
#include "platform/storage/texture.h"

namespace vz {

class Resources {
 public:
  template <class T>
  static T* Load(std::string_view path);
  static Texture2D* LoadTexture(std::string_view path);
  // The same texture, owned with the cache: it outlives a ClearCache.
  static std::shared_ptr<Texture2D> LoadTextureShared(std::string_view path);

  // True when a data asset (.json) or a texture (.png) exists at the path.
  static bool Exists(std::string_view path);
  static void ClearCache();
  // Called at every ClearCache: caches built on loaded assets (sprites on textures) drop
  // what would otherwise point into freed assets.
  static void OnCacheCleared(void (*listener)());

  // "Levels/Level 3" names "Level 3".
  static std::string AssetName(std::string_view path);

 private:
  struct CacheEntry {
    bool found = false;
    void* object = nullptr;
  };
  static CacheEntry Cached(std::type_index type, std::string_view path);
  static void* Keep(std::type_index type, std::string_view path, std::shared_ptr<void> object);
  // The file of an asset, or empty (logged) when the path leaves the resource root.
  static std::filesystem::path FileOf(std::string_view path, std::string_view extension);
  static void LogMembers(const std::filesystem::path& file, std::string_view what,
                         const std::vector<std::string>& names, bool error);

  template <class T>
  static std::shared_ptr<T> Read(std::string_view path);
};

template <class T>
T* Resources::Load(std::string_view path) {
  if (CacheEntry hit = Cached(typeid(T), path); hit.found) return static_cast<T*>(hit.object);
  return static_cast<T*>(Keep(typeid(T), path, Read<T>(path)));
}

template <class T>
std::shared_ptr<T> Resources::Read(std::string_view path) {
  const std::filesystem::path file = FileOf(path, ".json");
  if (file.empty()) return nullptr;
  std::optional<Json> json = ReadJsonFile(file);
  if (!json) return nullptr;
  if (!json->is_object()) {
    LogError(file.string() + ": a data asset must be a JSON object");
    return nullptr;
  }
  const FieldTable<T>& table = T::Fields();
  std::vector<std::string> unknown;
  for (const auto& member : json->items()) {
    if (!table.Find(member.key())) unknown.push_back(member.key());
  }
  auto asset = std::make_shared<T>();
  LogMembers(file, "members that do not fit their fields (skipped):", ReadFields(table, *json, *asset), true);
  LogMembers(file, "members with no such field (ignored):", unknown, false);
  if constexpr (std::is_base_of_v<DataAsset, T>) asset->name = AssetName(path);
  return asset;
}

}  // namespace vz
