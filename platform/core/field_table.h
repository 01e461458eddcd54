#pragma once
// A field table lists the serialisable fields of a data type in declaration order. One
// table serves loading a data asset from JSON (overwriting an existing object: members
// absent from the JSON keep their values), writing JSON, and setting one field by name
// from one JSON value (the remote overwrite). Types opt in by specialising
// JsonValue<T> (below) for custom members and by defining a static `Fields()`.
//
//   struct Hammer { int power = 1; std::vector<float> radii; std::string name;
//     static const vz::FieldTable<Hammer>& Fields() {
//       static const auto table = vz::FieldTable<Hammer>()
//           .Add("power", &Hammer::power).Add("radii", &Hammer::radii).Add("name", &Hammer::name);
//       return table; } };
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vz {

using Json = nlohmann::ordered_json;

// Strict conversions between JSON values and field types: Read fails (and leaves the
// destination alone) when the value does not fit the type.
template <class T, class Enable = void>
struct JsonValue;

template <>
struct JsonValue<bool> {
  static bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& out) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
      if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
      }
      auto v = j.get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        return false;
      }
      out = static_cast<T>(v);
      return true;
    }
    return false;
  }
  static Json Write(T v) { return v; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& j, T& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  }
  // A float is written with the shortest digits that read back as the same float
  // (0.6f as 0.6, not 0.6000000238418579).
  static Json Write(T v) {
    if constexpr (std::is_same_v<T, float>) {
      char buf[32];
      auto res = std::to_chars(buf, buf + sizeof buf, v);
      return std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
    } else {
      return v;
    }
  }
};

template <>
struct JsonValue<std::string> {
  static bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v) { return v; }
};

template <class T>
struct JsonValue<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!JsonValue<T>::Read(j[i], items[i])) return false;
    }
    out = std::move(items);
    return true;
  }
  static Json Write(const std::vector<T>& v) {
    Json arr = Json::array();
    for (const T& item : v) arr.push_back(JsonValue<T>::Write(item));
    return arr;
  }
};

// The values a numeric field (or every entry of a numeric table) accepts, bounds
// included. A value outside does not fit, as a value of the wrong type does not.
struct Range {
  double min;
  double max;
};

template <class M>
bool Within(const M& value, const Range& range) {
  if constexpr (std::is_arithmetic_v<M>) {
    return static_cast<double>(value) >= range.min && static_cast<double>(value) <= range.max;
  } else {
    for (const auto& item : value) {
      if (!Within(item, range)) return false;
    }
    return true;
  }
}

template <class Owner>
struct Field {
  std::string name;
  std::function<Json(const Owner&)> get;
  std::function<bool(Owner&, const Json&)> set;  // false: the value does not fit
};

template <class Owner>
class FieldTable {
 public:
  template <class M>
  FieldTable&& Add(std::string name, M Owner::*member) && {
    fields_.push_back(Field<Owner>{std::move(name), [member](const Owner& o) { return JsonValue<M>::Write(o.*member); },
                                   [member](Owner& o, const Json& j) { return JsonValue<M>::Read(j, o.*member); }});
    return std::move(*this);
  }

  template <class M>
  FieldTable&& Add(std::string name, M Owner::*member, Range range) && {
    fields_.push_back(Field<Owner>{std::move(name), [member](const Owner& o) { return JsonValue<M>::Write(o.*member); },
                                   [member, range](Owner& o, const Json& j) {
                                     M value = o.*member;
                                     if (!JsonValue<M>::Read(j, value) || !Within(value, range)) return false;
                                     o.*member = std::move(value);
                                     return true;
                                   }});
    return std::move(*this);
  }

  // The fields of a base type come first, as declaration order has them.
  template <class Base>
  FieldTable&& Inherit(const FieldTable<Base>& base) && {
    for (const Field<Base>& f : base.fields()) {
      fields_.push_back(Field<Owner>{f.name, [get = f.get](const Owner& o) { return get(static_cast<const Base&>(o)); },
                                     [set = f.set](Owner& o, const Json& j) { return set(static_cast<Base&>(o), j); }});
    }
    return std::move(*this);
  }

  const std::vector<Field<Owner>>& fields() const { return fields_; }

  const Field<Owner>* Find(std::string_view name) const {
    for (const Field<Owner>& f : fields_) {
      if (f.name == name) return &f;
    }
    return nullptr;
  }

 private:
  std::vector<Field<Owner>> fields_;
};

// Overwrites the fields of `target` named in the JSON object. Returns the names of the
// members that were present but did not fit their field (those fields keep their value).
template <class Owner>
std::vector<std::string> ReadFields(const FieldTable<Owner>& table, const Json& object, Owner& target) {
  std::vector<std::string> rejected;
  if (!object.is_object()) return {"<not an object>"};
  for (const Field<Owner>& f : table.fields()) {
    auto it = object.find(f.name);
    if (it == object.end()) continue;
    if (!f.set(target, *it)) rejected.push_back(f.name);
  }
  return rejected;
}

template <class Owner>
Json WriteFields(const FieldTable<Owner>& table, const Owner& source) {
  Json object = Json::object();
  for (const Field<Owner>& f : table.fields()) object[f.name] = f.get(source);
  return object;
}

}  // namespace vz
