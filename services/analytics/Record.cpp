#include "services/analytics/Record.h"

namespace Obrix::Analytics {

// Texts bare, an absent text empty, numbers in their shortest exact form.
std::string PrintedValue(const vz::Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, value.get<double>()).ptr;
    return std::string(digits, end);
  }
  return DumpCompact(value);
}

}  // namespace Obrix::Analytics
