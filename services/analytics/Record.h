#pragma once
// Value semantics shared by the payload records, from their field tables: the printed
// form "Data { revenue = 2, placement = home }" and a hash of the record type and fields.
// Equality and copying are the records' own defaulted operators.
#include <charconv>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "services/analytics/JsonText.h"

namespace Obrix::Analytics {

std::string PrintedValue(const vz::Json& value);

template <class T>
std::string PrintRecord(std::string_view typeName, const T& record) {
  std::string text = std::string(typeName) + " { ";
  bool first = true;
  for (const auto& field : T::Fields().fields()) {
    if (!first) text += ", ";
    first = false;
    text += field.name + " = " + PrintedValue(field.get(record));
  }
  return text + " }";
}

template <class T>
std::size_t HashRecord(std::string_view typeName, const T& record) {
  return std::hash<std::string>{}(std::string(typeName) + DumpCompact(ToJson(record)));
}

}  // namespace Obrix::Analytics
