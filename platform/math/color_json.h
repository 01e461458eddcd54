#pragma once
// A colour in data assets is an object of four floats, {"r": 1, "g": 0.5, "b": 0, "a": 1};
// a missing member keeps the colour's value.
#include "platform/core/field_table.h"
#include "platform/math/color.h"

namespace vz {

template <>
struct JsonValue<Color> {
  static bool Read(const Json& j, Color& out) {
    if (!j.is_object()) return false;
    Color read = out;
    for (auto [name, channel] : {std::pair{"r", &read.r}, {"g", &read.g}, {"b", &read.b}, {"a", &read.a}}) {
      auto it = j.find(name);
      if (it != j.end() && !JsonValue<float>::Read(*it, *channel)) return false;
    }
    out = read;
    return true;
  }
  static Json Write(const Color& c) { return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
};

}  // namespace vz
