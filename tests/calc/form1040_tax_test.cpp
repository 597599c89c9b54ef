// The tax routine at the edges of the tax table and of every rate-schedule
// bracket for all five filing statuses, and the standard deduction chart
// with its box limit and the dependent's limit.
#include <gtest/gtest.h>

#include <climits>

#include "core/calc/std_deduction.h"
#include "core/calc/tax_rate.h"

namespace {

struct TaxCase {
  int fs;
  int32_t taxable;
  int32_t want;
};

// Below $50,000 the tax is that of the middle of the income's table
// bracket ($25 wide below $3,000, $50 wide above); from $50,000 on it is
// that of the income itself. Each bracket edge is tried on both sides.
// clang-format off
const TaxCase kTaxCases[] = {
    // Single.
    {1, -100, 0}, {1, 0, 0}, {1, 4, 0}, {1, 5, 1}, {1, 14, 1}, {1, 15, 2}, {1, 24, 2}, {1, 25, 4},
    {1, 1799, 197}, {1, 1800, 200},      // 11% -> 15%
    {1, 2999, 376}, {1, 3000, 382},      // $25 rows -> $50 rows
    {1, 16799, 2444}, {1, 16800, 2455},  // 15% -> 28%
    {1, 20000, 3351},
    {1, 26999, 5297}, {1, 27000, 5313},  // 28% -> 35%
    {1, 49999, 13345}, {1, 50000, 13354},  // table -> schedule
    {1, 53999, 14754}, {1, 54000, 14754},  // 35% -> 38.5%
    {1, 60000, 17064}, {1, 100000, 32464},
    // Married filing jointly.
    {2, 4, 0}, {2, 5, 1}, {2, 24, 2}, {2, 25, 4}, {2, 30, 4},
    {2, 2999, 329}, {2, 3000, 334},      // 11% -> 15% and the table rows at once
    {2, 20000, 2884},
    {2, 27999, 4076}, {2, 28000, 4087},
    {2, 44999, 8833}, {2, 45000, 8849},
    {2, 49999, 10581}, {2, 50000, 10590},
    {2, 60000, 14090},
    {2, 89999, 24590}, {2, 90000, 24590}, {2, 100000, 28440},
    // Married filing separately.
    {3, 4, 0}, {3, 5, 1}, {3, 24, 2}, {3, 25, 4},
    {3, 1499, 164}, {3, 1500, 167},
    {3, 2999, 388}, {3, 3000, 394},
    {3, 13999, 2036}, {3, 14000, 2047},
    {3, 20000, 3727},
    {3, 22499, 4413}, {3, 22500, 4429},
    {3, 44999, 12286}, {3, 45000, 12305},  // the top bracket starts inside the table
    {3, 49999, 14210}, {3, 50000, 14220},
    {3, 60000, 18070}, {3, 100000, 33470},
    // Head of household.
    {4, 4, 0}, {4, 5, 1}, {4, 24, 2}, {4, 25, 4},
    {4, 2499, 274}, {4, 2500, 277},
    {4, 2999, 348}, {4, 3000, 354},
    {4, 20000, 2904},
    {4, 22999, 3346}, {4, 23000, 3357},
    {4, 37999, 7543}, {4, 38000, 7559},
    {4, 49999, 11741}, {4, 50000, 11750},
    {4, 60000, 15250},
    {4, 79999, 22250}, {4, 80000, 22250}, {4, 100000, 29950},
    // Qualifying widow(er): the joint schedule.
    {5, 4, 0}, {5, 5, 1}, {5, 24, 2}, {5, 25, 4},
    {5, 2999, 329}, {5, 3000, 334},
    {5, 27999, 4076}, {5, 28000, 4087},
    {5, 44999, 8833}, {5, 45000, 8849},
    {5, 49999, 10581}, {5, 50000, 10590},
    {5, 89999, 24590}, {5, 90000, 24590}, {5, 100000, 28440},
};
// clang-format on

TEST(TaxRoutineTest, TableAndScheduleEdges) {
  for (const TaxCase& c : kTaxCases)
    EXPECT_EQ(Tax(c.taxable, c.fs), c.want) << "status " << c.fs << ", taxable " << c.taxable;
}

// Ten times the income no longer fits 32 bits above $214,748,364; the tax
// still follows the top bracket.
TEST(TaxRoutineTest, LargestIncomesDoNotWrap) {
  const TaxCase cases[] = {
      {1, 214748364, 82672084},  {1, 214748365, 82672085},  {1, INT32_MAX, 826775168},
      {2, INT32_MAX, 826771144}, {3, INT32_MAX, 826776174}, {4, INT32_MAX, 826772654},
  };
  for (const TaxCase& c : cases)
    EXPECT_EQ(Tax(c.taxable, c.fs), c.want) << "status " << c.fs << ", taxable " << c.taxable;
}

TEST(StdDeductionTest, ChartAndBoxLimit) {
  struct Case {
    int fs, boxes;
    int32_t want;
  } cases[] = {
      {1, 0, 2540}, {1, 1, 3750}, {1, 2, 4500}, {1, 3, 4500}, {1, 4, 4500},  // two boxes at most
      {2, 0, 3760}, {2, 1, 5600}, {2, 2, 6200}, {2, 3, 6800}, {2, 4, 7400},
      {3, 0, 1880}, {3, 1, 3100}, {3, 2, 3700}, {3, 3, 4300}, {3, 4, 4900},
      {4, 0, 2540}, {4, 1, 5150}, {4, 2, 5900}, {4, 3, 5900}, {4, 4, 5900},  // two boxes at most
      {5, 0, 3760}, {5, 1, 5600}, {5, 2, 6200}, {5, 3, 6800}, {5, 4, 7400},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandardDeduction(c.fs, c.boxes, false, 0), c.want) << c.fs << "/" << c.boxes;
}

// A dependent gets the larger of earned income and $500, at most the chart
// amount, plus the additional amount of each box, again at most the chart.
TEST(StdDeductionTest, DependentLimit) {
  struct Case {
    int fs, boxes;
    int32_t earned, want;
  } cases[] = {
      {1, 0, 300, 500},   {1, 0, 3000, 2540}, {1, 0, 1200, 1200},
      {1, 0, -4000, 500}, {1, 1, 300, 1250},  // 500 + 750
      {1, 1, 3000, 3750},                     // 3,000 + 750 is over the chart
      {1, 4, 300, 2000},                      // two boxes count: 500 + 2 x 750
      {2, 2, 1000, 2200}, {2, 2, 6000, 6200}, {3, 4, 0, 2900},
      {4, 2, 800, 2300},  {5, 1, 500, 1100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandardDeduction(c.fs, c.boxes, true, c.earned), c.want)
        << c.fs << "/" << c.boxes << "/" << c.earned;
}

}  // namespace
