/*
 * Checks the bounds of Random's integer and float ranges, and that a seed fixes the sequence of
 * draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/random.h"

using vz::Random;

TEST(RandomSource, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty range gives its bound back, though the top is otherwise excluded.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, TheSameSeedGivesTheSameSequence) {
  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  float b = Random::value();
  Random::InitState(7);
  // Drawn in the same order as before the reseed, since a sequence only matches position by
  // position.
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::value(), b);
}
