#pragma once
// The JSON forms of analytics payloads: a record (a type with a field table) is one
// object whose members are its fields in declaration order; an absent text is null; a
// double is written with enough digits to read back as the same value, a whole one
// with ".0"; text is escaped as JSON requires and written compactly, with no spaces.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/field_table.h"

namespace Obrix::Analytics {

// A text that may be absent (null in JSON).
using Text = std::optional<std::string>;

template <class T>
concept HasFieldTable = requires {
  T::Fields();
};

template <class T>
vz::Json ToJson(const T& value) {
  if constexpr (HasFieldTable<T>) {
    return vz::WriteFields(T::Fields(), value);
  } else {
    return vz::JsonValue<T>::Write(value);
  }
}

// Invalid UTF-8 in a text becomes U+FFFD rather than stopping the event.
inline std::string DumpCompact(const vz::Json& json) {
  return json.dump(-1, ' ', false, vz::Json::error_handler_t::replace);
}

template <class T>
std::string ToJsonText(const T& value) {
  return DumpCompact(ToJson(value));
}

}  // namespace Obrix::Analytics

namespace vz {

template <class T>
struct JsonValue<std::optional<T>> {
  static bool Read(const Json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!JsonValue<T>::Read(j, value)) return false;
    out = std::move(value);
    return true;
  }
  static Json Write(const std::optional<T>& v) { return v ? JsonValue<T>::Write(*v) : Json(nullptr); }
};

}  // namespace vz
