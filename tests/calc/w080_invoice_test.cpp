// The client invoice: balance due or refund, the four 1988 estimated tax
// payments after the overpayment applied, and the charges.
#include "tests/calc/worksheet_fixture.h"

namespace {

using W080Test = WorksheetTest;

TEST_F(W080Test, BalanceAndEstimatedTaxPayments) {
  struct Case {
    int32_t balance, base, applied;
    int32_t payable, refundable;
    int32_t payments[4];
  } cases[] = {
      {1000, 4000, 0, 1000, 0, {1000, 1000, 1000, 1000}},
      {-700, 4000, 1500, 0, 700, {0, 500, 1000, 1000}},
      {0, 4000, 5000, 0, 0, {0, 0, 0, 0}},
      {0, 0, 0, 0, 0, {0, 0, 0, 0}},
      // Each payment rounds its cumulative share: 250.25, 500.50, 750.75.
      {0, 1001, 0, 0, 0, {250, 251, 250, 250}},
      {0, 4000, 1000, 0, 0, {0, 1000, 1000, 1000}},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(38) = c.balance;
    Summary(85) = c.base;
    Summary(39) = c.applied;
    V(0) = 77;  // amounts of an earlier calculation
    V(1) = 77;
    ClientInvoice(kEventCalc);
    EXPECT_EQ(V(0), c.payable) << c.balance;
    EXPECT_EQ(V(1), c.refundable) << c.balance;
    EXPECT_EQ(V(2), c.base);
    EXPECT_EQ(V(3), c.applied);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(V(10 + k), c.payments[k]) << c.base << " " << k;
  }
}

TEST_F(W080Test, TotalCharges) {
  V(20) = 150;
  V(21) = 35;
  V(22) = 10;
  ClientInvoice(kEventCalc);
  EXPECT_EQ(V(29), 195);
}

}  // namespace
