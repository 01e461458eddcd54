#pragma once
// A field that names another asset by its path; in JSON it is the path string (null or
// "" for none). The asset is loaded through Resources on first use.
#include <string>
#include <type_traits>

#include "platform/core/field_table.h"
#include "platform/storage/resources.h"

namespace vz {

template <class T>
struct AssetRef {
  std::string path;

  // nullptr when no path is set or the asset cannot be loaded (logged once).
  T* get() const {
    if (path.empty()) return nullptr;
    if constexpr (std::is_same_v<T, Texture2D>) {
      return Resources::LoadTexture(path);
    } else {
      return Resources::Load<T>(path);
    }
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

template <class T>
struct JsonValue<AssetRef<T>> {
  static bool Read(const Json& j, AssetRef<T>& out) {
    if (j.is_null()) {
      out.path.clear();
      return true;
    }
    if (!j.is_string()) return false;
    out.path = j.get<std::string>();
    return true;
  }
  static Json Write(const AssetRef<T>& ref) { return ref.path; }
};

}  // namespace vz
