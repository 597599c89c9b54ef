// The shared arithmetic: rounding of rates and the scaled product at the
// halves and signs, and 32-bit wrap-around of additions.
#include "core/calc/arith.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ArithTest, ScaledProduct) {
  struct Case {
    int32_t a, b, c, d, want;
  } cases[] = {
      {0, 5, 10, 5, 0},
      {5, 0, 10, 5, 0},
      {5, 5, 0, 5, 0},     // a zero divisor gives 0, not a trap
      {3, 5, 10, 5, 2},    // (15 + 5) / 10
      {-3, 5, 10, 5, -2},  // sign applied after rounding
      {3, -5, 10, 5, -2},
      {-3, -5, 10, 5, 2},
      {2147483647, 2147483647, 2147483647, 0, 2147483647},  // exact wide product
      {100000, 100000, 1000, 500, 10000000},
      {7, 3, 2, 0, 10},  // truncation
      {-7, 3, 2, 0, -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledProduct(c.a, c.b, c.c, c.d), c.want)
        << c.a << " " << c.b << " " << c.c << " " << c.d;
  }
}

TEST(ArithTest, RateRoundsHalvesAwayFromZero) {
  struct Case {
    int32_t r, x, want;
  } cases[] = {
      {75, 1000, 75},       {75, 100, 8},               // 7.5 -> 8
      {75, -100, -8},       {150, 10, 2},               // 1.5 -> 2
      {150, -10, -2},       {149, 10, 1},               // 1.49 -> 1
      {1000, 12345, 12345}, {0, 500, 0},  {500, 1, 1},  // 0.5 -> 1
      {500, -1, -1},        {499, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Rate(c.r, c.x), c.want) << c.r << " of " << c.x;
}

TEST(ArithTest, ChoicesAndWrapAround) {
  EXPECT_EQ(Smaller(3, -4), -4);
  EXPECT_EQ(Larger(3, -4), 3);
  EXPECT_EQ(FloorZero(-1), 0);
  EXPECT_EQ(FloorZero(7), 7);
  EXPECT_EQ(Add32(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(Sub32(INT32_MIN, 1), INT32_MAX);
  int32_t v[5] = {1, 2, INT32_MAX, 4, 5};
  EXPECT_EQ(SumLines(v, 0, 1), 3);
  EXPECT_EQ(SumLines(v, 2, 3), Add32(INT32_MAX, 4));
  ClearLines(v, 1, 3);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1] | v[2] | v[3], 0);
  EXPECT_EQ(v[4], 5);
}

}  // namespace
