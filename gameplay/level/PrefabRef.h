#pragma once
// A field naming an object template registered by scene code; in JSON it is the
// template's name ("" or null for none).
#include <string>

#include "platform/core/field_table.h"
#include "platform/core/prefab.h"

struct PrefabRef {
  std::string name;

  bool empty() const { return name.empty(); }
  // An empty template when the name is empty or nothing is registered under it.
  vz::Prefab get() const { return name.empty() ? vz::Prefab{} : vz::Prefabs::Get(name); }
  friend bool operator==(const PrefabRef&, const PrefabRef&) = default;
};

namespace vz {

template <>
struct JsonValue<PrefabRef> {
  static bool Read(const Json& j, PrefabRef& out) {
    if (j.is_null()) {
      out.name.clear();
      return true;
    }
    if (!j.is_string()) return false;
    out.name = j.get<std::string>();
    return true;
  }
  static Json Write(const PrefabRef& ref) { return ref.name; }
};

}  // namespace vz
