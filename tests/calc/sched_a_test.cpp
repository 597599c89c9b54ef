// Schedule A: the lines it computes from what is typed and from the
// summary area, the floors on adjusted gross income (negative income
// counting as 0), the 65% of personal interest with its rounding, and the
// summary values it leaves for Form 1040 and Form 6251.
#include <climits>

#include "core/calc/sched_a_b.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using ScheduleATest = WorksheetTest;

// A return with every line in use: the amounts the module brings in differ
// from each other, so a line that takes the wrong one shows.
TEST_F(ScheduleATest, WorkedReturn) {
  Summary(26) = 40000;  // adjusted gross income
  Summary(10) = 1500;   // state tax withheld, taxpayer
  Summary(11) = 700;    // and spouse
  Summary(80) = 1100;   // Form 2106 unreimbursed expenses, taxpayer
  Summary(81) = 300;    // and spouse
  Summary(87) = 2600;   // Form 3903 moving expenses
  Summary(98) = 450;    // Form 2106 handicapped employee expenses, taxpayer
  Summary(99) = 50;     // and spouse
  for (auto [k, v] : {std::pair{1, 2500},
                      {2, 300},
                      {3, 150},
                      {4, 50},
                      {61, 200},
                      {9, 1800},
                      {10, 120},
                      {14, 6000},
                      {15, 900},
                      {16, 400},
                      {17, 250},
                      {18, 1000},
                      {24, 600},
                      {29, 3000},
                      {30, 200},
                      {31, 100},
                      {35, 0},
                      {38, 120},
                      {43, 75}})
    V(k) = v;

  ScheduleA(kEventCalc);

  EXPECT_EQ(V(5), 3000);  // line 2
  EXPECT_EQ(V(6), 3000);  // line 3: 7.5% of 40,000
  EXPECT_EQ(V(7), 0);     // line 4
  EXPECT_EQ(V(60), 2200);
  EXPECT_EQ(V(8), 2400);   // line 5
  EXPECT_EQ(V(11), 4320);  // line 8
  EXPECT_EQ(V(19), 650);   // line 12b
  EXPECT_EQ(V(20), 8200);  // line 13: 6000 + 900 + 400 + 250 + 650
  EXPECT_EQ(V(32), 3900);  // line 17
  EXPECT_EQ(V(36), 2600);  // line 19
  EXPECT_EQ(V(37), 1400);  // line 20
  EXPECT_EQ(V(39), 1520);  // line 22
  EXPECT_EQ(V(40), 800);   // line 23: 2% of 40,000
  EXPECT_EQ(V(41), 720);   // line 24
  EXPECT_EQ(V(42), 500);   // line 25, Form 2106
  EXPECT_EQ(V(50), 0 + 4320 + 8200 + 3900 + 0 + 2600 + 720 + 500 + 75);
  EXPECT_EQ(Summary(43), 0);
  EXPECT_EQ(Summary(40), 4320);
  EXPECT_EQ(Summary(41), 650);
  EXPECT_EQ(Summary(42), 720);
  EXPECT_EQ(Summary(44), V(50));
  // What was typed stays as typed.
  EXPECT_EQ(V(61), 200);
  EXPECT_EQ(V(38), 120);
}

// The 7.5% and 2% floors follow adjusted gross income, rounded to the
// dollar with halves up; a negative income counts as 0, so every medical
// and every line 22 expense counts.
TEST_F(ScheduleATest, FloorsOnAdjustedGrossIncome) {
  struct Case {
    int32_t agi, medical, misc;
    int32_t line3, line4, line23, line24;
  } cases[] = {
      {10000, 700, 150, 750, 0, 200, 0},  // the medical expenses stay below the floor
      {10000, 751, 201, 750, 1, 200, 1},
      {10006, 1000, 300, 750, 250, 200, 100},  // 750.45 and 200.12 round down
      {10010, 1000, 300, 751, 249, 200, 100},  // 750.75 rounds up
      {10025, 1000, 300, 752, 248, 201, 99},   // 200.50: the half goes up
      {0, 400, 90, 0, 400, 0, 90},
      {-25000, 400, 90, 0, 400, 0, 90},
      {INT_MIN, 400, 90, 0, 400, 0, 90},
      {-1, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(26) = c.agi;
    V(1) = c.medical;
    V(38) = c.misc;
    ScheduleA(kEventCalc);
    SCOPED_TRACE(c.agi);
    EXPECT_EQ(V(6), c.line3);
    EXPECT_EQ(V(7), c.line4);
    EXPECT_EQ(V(40), c.line23);
    EXPECT_EQ(V(41), c.line24);
    EXPECT_EQ(Summary(43), c.line4);
    EXPECT_EQ(Summary(42), c.line24);
    EXPECT_EQ(Summary(44), c.line4 + c.line24);
  }
}

TEST_F(ScheduleATest, PersonalInterestAt65PercentRoundedToTheDollar) {
  struct Case {
    int32_t paid, deductible;
  } cases[] = {
      {101, 66},          // 65.65
      {100, 65}, {1, 1},  // 0.65
      {3, 2},             // 1.95
      {10, 7},            // 6.50, the half goes up
      {0, 0},    {-101, -66},
  };
  for (const Case& c : cases) {
    Fresh();
    V(18) = c.paid;
    V(14) = 1000;
    ScheduleA(kEventCalc);
    EXPECT_EQ(V(19), c.deductible) << c.paid;
    EXPECT_EQ(Summary(41), c.deductible) << c.paid;
    EXPECT_EQ(V(20), 1000 + c.deductible) << c.paid;
  }
}

// The lines brought in follow the summary area on every calculation:
// nothing from an earlier calculation stays when the source is gone.
TEST_F(ScheduleATest, BroughtInLinesFollowTheirSources) {
  V(60) = 999;
  V(36) = 999;
  V(37) = 999;
  V(42) = 999;
  V(50) = 999;
  ScheduleA(kEventCalc);
  for (int k : {60, 8, 11, 36, 37, 39, 41, 42, 50}) EXPECT_EQ(V(k), 0) << "value " << k;
  EXPECT_EQ(Summary(44), 0);
}

// Amounts that overflow wrap as the shared arithmetic does.
TEST_F(ScheduleATest, OverflowWraps) {
  V(1) = INT_MAX;
  V(2) = 1;
  ScheduleA(kEventCalc);
  EXPECT_EQ(V(5), INT_MIN);
  EXPECT_EQ(V(7), 0);  // a wrapped, negative line 2 leaves no deduction
}

TEST_F(ScheduleATest, EraseTitleAndOtherEvents) {
  Mod().eraseTitle = "ERASE THIS SCREEN";
  EXPECT_EQ(ScheduleA(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF SCHEDULE A");
  V(1) = 500;
  for (uint16_t e : {1, 2, 4, 5, 7, 9}) EXPECT_EQ(ScheduleA(e), 1) << e;
  EXPECT_EQ(V(5), 0) << "only event 3 calculates";
}

}  // namespace
