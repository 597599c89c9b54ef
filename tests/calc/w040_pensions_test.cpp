// The pension worksheet: the taxable part of each plan after its remaining
// cost, and the Form 1040 line 16a and 16b totals with the IRA
// distributions of Form 8606.
#include "tests/calc/worksheet_fixture.h"

namespace {

using W040Test = WorksheetTest;

TEST_F(W040Test, PlansAndTotals) {
  struct Plan {
    int32_t cost, prior, received;
    int32_t remaining, taxable;
  } plans[3] = {
      {10000, 4000, 8000, 6000, 2000},  // part of the payments recovers cost
      {0, 0, 5000, 0, 5000},            // no cost: fully taxable
      {3000, 3500, 1200, 0, 1200},      // more recovered than the cost
  };
  for (int k = 0; k < 3; ++k) {
    V(10 * k) = plans[k].cost;
    V(10 * k + 1) = plans[k].prior;
    V(10 * k + 3) = plans[k].received;
  }
  Summary(112) = 700;  // IRA distributions, taxpayer and spouse
  Summary(113) = 300;
  Summary(114) = 650;  // taxable
  Summary(115) = 90;

  for (int run = 0; run < 2; ++run) {  // recalculating gives the same totals
    PensionWorksheet(kEventCalc);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(V(10 * k + 2), plans[k].remaining) << k;
      EXPECT_EQ(V(10 * k + 5), plans[k].remaining) << k;
      EXPECT_EQ(V(10 * k + 4), plans[k].taxable) << k;
    }
    EXPECT_EQ(V(30), 14200);
    EXPECT_EQ(V(31), 700);
    EXPECT_EQ(V(32), 300);
    EXPECT_EQ(V(41), 15200);
    EXPECT_EQ(V(35), 8200);
    EXPECT_EQ(V(36), 650);
    EXPECT_EQ(V(37), 90);
    EXPECT_EQ(V(42), 8940);
    EXPECT_EQ(Summary(100), 15200);
    EXPECT_EQ(Summary(101), 8940);
  }
}

TEST_F(W040Test, CostLargerThanThePaymentsLeavesNothingTaxable) {
  V(20) = 50000;
  V(23) = 4000;
  PensionWorksheet(kEventCalc);
  EXPECT_EQ(V(24), 0);
  EXPECT_EQ(V(41), 4000);
  EXPECT_EQ(Summary(101), 0);
}

}  // namespace
