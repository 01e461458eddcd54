#pragma once
// Abbreviates large point totals for labels: 12,345 -> "12.34K".
#include <cstdint>
#include <string>

struct FactorCalculator {
  // `stepCount` digits after the point (at most 2; a negative count gives none). Amounts
  // up to 999 (negative ones included) are written in full; amounts past the "AA" range
  // give the empty text.
  static std::string TextConverter(std::int64_t amount, int stepCount);
};
