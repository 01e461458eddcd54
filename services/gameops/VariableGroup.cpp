/*
 * Keeps the registry of living settings groups, which constructors and the destructor maintain,
 * and shortens single-precision numbers in their JSON.
 */
#include "services/gameops/VariableGroup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Obrix::GameOps {
namespace {

// Never destroyed: groups held by static caches leave it while the program ends.
std::vector<VariableGroup*>& Registry() {
  static auto* groups = new std::vector<VariableGroup*>;
  return *groups;
}

// The range test comes first because casting a double beyond float's range is undefined; it also
// turns away NaN and infinity.
bool IsSingle(double v) {
  return std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<double>(static_cast<float>(v)) == v;
}

double ShortestDecimal(float v) {
  // One character is held back for the terminator that strtod needs.
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits - 1, v).ptr;
  *end = '\0';
  return std::strtod(digits, nullptr);
}

}  // namespace

VariableGroup::VariableGroup() { Registry().push_back(this); }
// A copy is a new object and registers itself; a defaulted copy constructor would leave it out of
// Loaded.
VariableGroup::VariableGroup(const VariableGroup& other) : vz::DataAsset(other) { Registry().push_back(this); }
VariableGroup::~VariableGroup() { std::erase(Registry(), this); }

const std::vector<VariableGroup*>& VariableGroup::Loaded() { return Registry(); }

vz::Json WithShortFloats(vz::Json json) {
  if (json.is_number_float()) {
    const double v = json.get<double>();
    if (IsSingle(v)) return ShortestDecimal(static_cast<float>(v));
  } else if (json.is_structured()) {
    for (auto& item : json) item = WithShortFloats(std::move(item));
  }
  return json;
}

}  // namespace Obrix::GameOps
