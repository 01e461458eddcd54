/*
 * Compares the converter's text for single amounts with the text expected, through each suffix and
 * at both ends of the 64-bit range. Digits after the point are cut, not rounded, and amounts too
 * large for the last unit give an empty text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "interface/wallet/FactorCalculator.h"

namespace {

struct Case {
  std::int64_t amount;
  int stepCount;
  const char* text;
};

// The abbreviation rule, from plain digits through every suffix to the end of the range.
TEST(FactorCalculator, AbbreviatesByTheUnitTable) {
  // The upper limits are powers of ten as the nearest float: 1e12 becomes 999'999'995'904, so T
  // begins there and one less is still B. AA begins at the float nearest 1e15, and the texts end
  // at the one nearest 1e18.
  const Case cases[] = {
      {0, 2, "0"},
      {999, 2, "999"},
      {-5'000, 2, "-5000"},
      {1'000, 2, "1.0K"},
      {12'345, 2, "12.34K"},
      {12'045, 2, "12.4K"},  // no leading zero after the point
      {12'345, 1, "12.3K"},
      {12'345, 0, "12.0K"},
      {12'345, 7, "12.34K"},  // at most two digits
      {999'999, 2, "999.99K"},
      {1'000'000, 2, "1.0M"},
      {2'500'000, 2, "2.50M"},
      {999'999'999, 2, "999.99M"},
      {1'000'000'000, 2, "1.0B"},
      {999'999'995'903, 2, "999.99B"},
      {999'999'995'904, 2, "1.0T"},
      {1'000'000'000'000, 2, "1.0T"},
      {999'999'986'991'103, 2, "999.99T"},
      {999'999'986'991'104, 2, "1.0AA"},
      {999'999'984'306'749'439, 2, "999.99AA"},
      {999'999'984'306'749'440, 2, ""},
      {INT64_MAX, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FactorCalculator::TextConverter(c.amount, c.stepCount), c.text)
        << c.amount << " with " << c.stepCount << " steps";
  }
}

TEST(FactorCalculator, NegativeStepCountWritesNoDigitsAfterThePoint) {
  EXPECT_EQ(FactorCalculator::TextConverter(12'345, -3), "12.0K");
  // Negative amounts stay plain digits; this one has no positive counterpart in 64 bits, so
  // negating it would overflow.
  EXPECT_EQ(FactorCalculator::TextConverter(INT64_MIN, -1), std::to_string(INT64_MIN));
}

}  // namespace
