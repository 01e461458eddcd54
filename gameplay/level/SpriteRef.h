#pragma once
// A field naming an interface picture by its resource path ("" or null for none); the
// sprite is loaded on first use.
#include <memory>
#include <string>

#include "platform/core/field_table.h"
#include "platform/ui/sprite.h"

struct SpriteRef {
  std::string path;

  // Null when no path is set or the picture cannot be loaded (logged once).
  std::shared_ptr<vz::Sprite> get() const { return path.empty() ? nullptr : vz::Sprite::Load(path); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

namespace vz {

template <>
struct JsonValue<SpriteRef> {
  static bool Read(const Json& j, SpriteRef& out) {
    if (j.is_null()) {
      out.path.clear();
      return true;
    }
    if (!j.is_string()) return false;
    out.path = j.get<std::string>();
    return true;
  }
  static Json Write(const SpriteRef& ref) { return ref.path; }
};

}  // namespace vz
