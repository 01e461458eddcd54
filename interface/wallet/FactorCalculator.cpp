#include "interface/wallet/FactorCalculator.h"

#include <algorithm>
#include <array>

namespace {

struct Unit {
  std::int64_t upTo;  // the largest amount written with this unit
  std::int64_t size;
  const char* suffix;
};

// The trillion units and the upper bounds from "B" on are the single-precision values of
// 10^12, 10^15 and 10^18, as the totals were always abbreviated with them.
constexpr std::array<Unit, 5> kUnits{{
    {999'999LL, 1'000LL, "K"},
    {999'999'999LL, 1'000'000LL, "M"},
    {999'999'995'903LL, 1'000'000'000LL, "B"},
    {999'999'986'991'103LL, 999'999'995'904LL, "T"},
    {999'999'984'306'749'439LL, 999'999'986'991'104LL, "AA"},
}};

std::int64_t PowerOfTen(int exponent) {
  std::int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

}  // namespace

std::string FactorCalculator::TextConverter(std::int64_t amount, int stepCount) {
  if (amount <= 999) return std::to_string(amount);
  const std::int64_t digits = PowerOfTen(std::clamp(stepCount, 0, 2));
  for (const Unit& unit : kUnits) {
    if (amount > unit.upTo) continue;
    const std::int64_t whole = amount / unit.size;
    const std::int64_t fraction = (amount / (unit.size / digits)) % digits;
    return std::to_string(whole) + "." + std::to_string(fraction) + unit.suffix;
  }
  return "";
}
