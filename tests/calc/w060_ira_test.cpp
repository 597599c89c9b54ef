// The IRA deduction: the worksheet chosen by coverage, filing status and
// modified AGI; worksheet 2's reduced limit; the non-working spouse on each
// worksheet; what goes to the summary area and message 6.
#include <string>
#include <vector>

#include "core/calc/forms_present.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

class W060Test : public WorksheetTest {
 protected:
  // One person's entries: paid in 1987 and 1988, alimony, not deducted.
  void Entries(int o, int32_t paid87, int32_t paid88 = 0, int32_t alimony = 0,
               int32_t notDeducted = 0) {
    V(o + 11) = paid87;
    V(o + 1) = paid88;
    V(o + 4) = alimony;
    V(o + 7) = notDeducted;
  }
  // A return with modified AGI `m` made of wages only.
  void Return(int filing, bool covered, int32_t m, int32_t wagesT, int32_t wagesS = 0) {
    Fresh();
    Summary(0) = filing;
    Summary(22) = m;
    Summary(2) = wagesT;
    Summary(3) = wagesS;
    rec.text[0] = covered ? 'Y' : 'N';
  }
};

TEST_F(W060Test, SingleFilerExamples) {
  struct Case {
    bool covered;
    int32_t m;
    int32_t paid87, paid88, notDeducted;
    int worksheet;
    int32_t line5, line6;  // worksheet 2
    int32_t deduction, nonDeductible;
  } cases[] = {
      {true, 30000, 2000, 0, 0, 2, 5000, 1000, 1000, 1000},
      {true, 35000, 2000, 0, 0, 0, 0, 0, 0, 2000},
      {false, 30000, 2000, 0, 0, 1, 0, 0, 2000, 0},
      {false, 90000, 2000, 0, 0, 1, 0, 0, 2000, 0},
      {true, 25000, 2000, 0, 0, 1, 0, 0, 2000, 0},
      {true, 25001, 2000, 0, 0, 2, 9999, 2000, 2000, 0},
      {true, 34999, 2000, 0, 0, 2, 1, 200, 200, 1800},     // 20% of 1 is 0: raised to 200
      {true, 31234, 2000, 0, 0, 2, 3766, 760, 760, 1240},  // 753 rounded up
      {true, 35001, 2000, 0, 0, 0, 0, 0, 0, 2000},
      {false, 20000, 1500, 1000, 0, 1, 0, 0, 2000, 0},   // 1a + 1b capped at 2,000
      {false, 20000, 2000, 0, 300, 1, 0, 0, 1700, 300},  // part not deducted
      {true, 30000, 2000, 0, 300, 2, 5000, 1000, 700, 1300},
      {false, 20000, 800, 0, 0, 1, 0, 0, 800, 0},
  };
  for (const Case& c : cases) {
    Return(1, c.covered, c.m, c.m);
    Entries(0, c.paid87, c.paid88, 0, c.notDeducted);
    IraWorksheet(kEventCalc);
    const std::string what = std::to_string(c.m) + (c.covered ? " covered" : "");
    EXPECT_EQ(V(0), c.worksheet) << what;
    EXPECT_EQ(TpText(422), '0' + c.worksheet) << what;
    EXPECT_EQ(V(60), c.m);
    EXPECT_EQ(V(2), std::min(c.paid87 + c.paid88, 2000));
    if (c.worksheet == 2) {
      EXPECT_EQ(V(17), 35000);
      EXPECT_EQ(V(20), c.m);
      EXPECT_EQ(V(21), c.line5) << what;
      EXPECT_EQ(V(22), c.line6) << what;
    }
    EXPECT_EQ(V(8), c.deduction) << what;
    EXPECT_EQ(V(9), c.nonDeductible) << what;
    EXPECT_EQ(Summary(104), c.deduction);
    EXPECT_EQ(Summary(106), c.nonDeductible);
    EXPECT_EQ(Summary(105), 0);
    EXPECT_EQ(Summary(107), 0);
  }
}

TEST_F(W060Test, LimitsByFilingStatus) {
  struct Case {
    int filing;
    int32_t m;
    int worksheet;
  } cases[] = {
      {1, 25000, 1}, {1, 35000, 0}, {2, 40000, 1}, {2, 45000, 2}, {2, 50000, 0},
      {3, 0, 1},     {3, 5000, 2},  {3, 10000, 0}, {4, 25000, 1}, {4, 30000, 2},
      {5, 40000, 1}, {5, 49999, 2}, {0, 30000, 2},  // no filing status: as single
  };
  for (const Case& c : cases) {
    Return(c.filing, true, c.m, 60000);
    Entries(0, 2000);
    IraWorksheet(kEventCalc);
    EXPECT_EQ(V(0), c.worksheet) << c.filing << " " << c.m;
  }
}

TEST_F(W060Test, ModifiedAgiAndEarnedIncome) {
  Return(1, true, 0, 0);
  Summary(22) = 40000;  // total income
  Summary(78) = 1000;   // reimbursed expenses
  Summary(79) = 200;
  Summary(23) = 3000;  // Keogh
  Summary(24) = 400;
  Summary(19) = 5000;   // lines 25, 27, 28 and the write-in
  Summary(2) = 20000;   // wages
  Summary(72) = -5000;  // a self-employment loss does not reduce earned income
  Entries(0, 2000, 0, 1200);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(60), 40000 - 1000 - 200 - 3000 - 400 - 5000);
  EXPECT_EQ(V(3), 20000 - 3000);
  EXPECT_EQ(V(5), 17000 + 1200);
  EXPECT_EQ(V(10), 2000);
  EXPECT_EQ(V(0), 2);
  EXPECT_EQ(V(18), 40000);
  EXPECT_EQ(V(19), 9600);
  EXPECT_EQ(V(20), 30400);

  Summary(72) = 4000;
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(3), 4000 + 20000 - 3000);
}

TEST_F(W060Test, JointReturnBothWorking) {
  Return(2, true, 45000, 30000, 15000);
  Entries(0, 2000);
  Entries(30, 500);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(0), 2);
  EXPECT_EQ(V(21), 5000);
  EXPECT_EQ(V(51), 5000);
  EXPECT_EQ(V(52), 1000);
  EXPECT_EQ(V(53), 15000);
  EXPECT_EQ(V(54), 500);
  EXPECT_EQ(V(55), 500);
  EXPECT_EQ(Summary(104), 1000);
  EXPECT_EQ(Summary(105), 500);
  EXPECT_EQ(Summary(106), 1000);
  EXPECT_EQ(Summary(107), 0);

  // The same return on worksheet 1: both persons' full contributions.
  Return(2, false, 45000, 30000, 15000);
  Entries(0, 2000);
  Entries(30, 500);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(0), 1);
  EXPECT_EQ(V(44), 500);
  EXPECT_EQ(Summary(104), 2000);
  EXPECT_EQ(Summary(105), 500);
}

TEST_F(W060Test, NonWorkingSpouseOnEachWorksheet) {
  // Worksheet 1: the couple may put in 2,250, the spouse what the taxpayer
  // does not use.
  Return(2, false, 30000, 30000);
  rec.text[1] = 'Y';
  Entries(0, 2000);
  Entries(30, 500);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(0), 1);
  EXPECT_EQ(V(32), 500);
  EXPECT_EQ(V(40), 250);
  EXPECT_EQ(V(62), 2250);
  EXPECT_EQ(V(63), 2000);
  EXPECT_EQ(V(64), 250);
  EXPECT_EQ(V(65), 500);
  EXPECT_EQ(V(66), 250);
  EXPECT_EQ(V(67), 250);
  EXPECT_EQ(Summary(104), 2000);
  EXPECT_EQ(Summary(105), 250);
  EXPECT_EQ(Summary(107), 0);

  // Worksheet 2.
  Return(2, true, 45000, 45000);
  rec.text[1] = 'Y';
  Entries(0, 2000);
  Entries(30, 2000);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(0), 2);
  EXPECT_EQ(V(26), 1000);  // taxpayer line 9b
  EXPECT_EQ(V(27), 1000);  // taxpayer line 10
  const int32_t lines11to20[] = {2250, 2000, 250, 250, 1130, 1000, 130, 130, 130, 130, 120};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(V(70 + k), lines11to20[k]) << "line value " << 70 + k;
  EXPECT_EQ(Summary(104), 1000);
  EXPECT_EQ(Summary(105), 130);
  EXPECT_EQ(Summary(106), 1000);
  EXPECT_EQ(Summary(107), 120);
  // The spouse's own worksheet 2 column is not used.
  EXPECT_EQ(V(47), 0);

  // Worksheet 0: nothing deductible, the spouse's share is non-deductible.
  Return(2, true, 50000, 45000);
  rec.text[1] = 'Y';
  Entries(0, 2000);
  Entries(30, 2000);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(0), 0);
  EXPECT_EQ(Summary(104), 0);
  EXPECT_EQ(Summary(105), 0);
  EXPECT_EQ(Summary(106), 2000);
  EXPECT_EQ(Summary(107), 250);
}

TEST_F(W060Test, NonWorkingSpouseOnlyOnAJointReturn) {
  Return(3, false, 30000, 30000);
  rec.text[1] = 'Y';
  Entries(0, 2000);
  Entries(30, 2000);
  IraWorksheet(kEventCalc);
  EXPECT_EQ(V(40), 0);
  EXPECT_EQ(V(62), 0);
  EXPECT_EQ(Summary(105), 0);
  EXPECT_EQ(Summary(107), 0);
}

TEST_F(W060Test, ASeparateReturnClearsTheSpouseColumn) {
  Return(2, true, 45000, 30000, 15000);
  Entries(0, 2000);
  Entries(30, 500);
  rec.text[10] = 'X';  // typed on the placeholder field
  IraWorksheet(kEventCalc);
  ASSERT_EQ(Summary(105), 500);
  Summary(0) = 1;
  IraWorksheet(kEventCalc);
  EXPECT_EQ(rec.text[10], ' ');
  EXPECT_EQ(Summary(105), 0);
  EXPECT_EQ(Summary(107), 0);
  for (int k : {32, 33, 35, 36, 38, 39, 40, 42, 47, 57, 62, 89}) EXPECT_EQ(V(k), 0) << k;
  // What the operator typed for the spouse stays.
  EXPECT_EQ(V(41), 500);
}

TEST_F(W060Test, Message6WhenForm8606IsMissing) {
  struct Case {
    bool covered;
    int32_t m;
    bool form8606;
    bool message;
  } cases[] = {
      {true, 35000, false, true},
      {true, 35000, true, false},
      {false, 35000, false, false},
  };
  for (const Case& c : cases) {
    Return(1, c.covered, c.m, c.m);
    Entries(0, 2000);
    Summary(45) = c.form8606 ? static_cast<int32_t>(kPresentForm8606) : 0x10;
    std::vector<int> messages = PassCalc(IraWorksheet);
    EXPECT_EQ(messages, c.message ? std::vector<int>{6} : std::vector<int>{});
  }
}

TEST_F(W060Test, OpenSetsTheEraseTitle) {
  IraWorksheet(kEventOpen);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF IRA WORKSHEET");
}

}  // namespace
