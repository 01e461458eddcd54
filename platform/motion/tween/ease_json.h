#pragma once
// Eases in data assets, written by name ("OutBounce").
#include "platform/core/field_table.h"
#include "platform/motion/tween/ease.h"

namespace vz {

template <>
struct JsonValue<Ease> {
  static bool Read(const Json& j, Ease& out) {
    if (!j.is_string()) return false;
    auto e = EaseFromName(j.get<std::string>());
    if (!e) return false;
    out = *e;
    return true;
  }
  static Json Write(Ease e) { return std::string(EaseName(e)); }
};

}  // namespace vz
