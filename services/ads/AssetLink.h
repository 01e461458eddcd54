#pragma once
// A unit's reference to another asset: in JSON the asset's path; in code (tests, scene
// data) the object itself may be set. The path is resolved through Resources on use.
#include <string>

#include "platform/core/field_table.h"
#include "platform/storage/resources.h"

namespace Obrix::Ads {

template <class T>
struct AssetLink {
  std::string path;
  T* object = nullptr;

  T* get() const { return object ? object : (path.empty() ? nullptr : vz::Resources::Load<T>(path)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  AssetLink& operator=(T* o) {
    object = o;
    return *this;
  }
};

}  // namespace Obrix::Ads

namespace vz {

template <class T>
struct JsonValue<Obrix::Ads::AssetLink<T>> {
  static bool Read(const Json& j, Obrix::Ads::AssetLink<T>& out) {
    if (j.is_null()) {
      out = Obrix::Ads::AssetLink<T>{};
      return true;
    }
    if (!j.is_string()) return false;
    out.path = j.get<std::string>();
    out.object = nullptr;
    return true;
  }
  static Json Write(const Obrix::Ads::AssetLink<T>& link) { return link.path; }
};

}  // namespace vz
