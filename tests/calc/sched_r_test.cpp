// Schedule R: the amounts by Part I box, the disability income of boxes 5
// and 6, the income limit, the check of the box number and the further
// credit limit worksheet with its message.
#include "core/calc/forms_present.h"
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using SchedRTest = WorksheetTest;

struct CreditCase {
  const char* name;
  int32_t box, yours, spouses, agi;
  int32_t line10, line11, line12, line16, line17, line19, credit;
};

const CreditCase kCredits[] = {
    {"box 1, AGI 12,000", 1, 0, 0, 12000, 5000, 0, 5000, 4500, 2250, 2750, 413},
    {"box 6 with disability income", 6, 2000, 1000, 0, 7500, 8000, 7500, 0, 0, 7500, 1125},
    {"box 5 adds the spouse's", 5, 1000, 1500, 0, 7500, 2500, 2500, 0, 0, 2500, 375},
    {"box 2 ignores the spouse's", 2, 3000, 9999, 0, 5000, 3000, 3000, 0, 0, 3000, 450},
    {"box 8 separate return", 8, 0, 0, 6000, 3750, 0, 3750, 1000, 500, 3250, 488},
    {"income above the credit", 3, 0, 0, 40000, 7500, 0, 7500, 30000, 15000, 0, 0},
    {"negative AGI counts as 0", 7, 0, 0, -500, 5000, 0, 5000, 0, 0, 5000, 750},
};

TEST_F(SchedRTest, CreditByBox) {
  for (const CreditCase& c : kCredits) {
    SCOPED_TRACE(c.name);
    Fresh();
    Summary(26) = c.agi;
    V(1) = c.box;
    V(21) = c.yours;
    V(22) = c.spouses;
    EXPECT_EQ(SchedR(kEventCalc), 1);
    EXPECT_EQ(V(2), c.line10);
    EXPECT_EQ(V(3), c.line11);
    EXPECT_EQ(V(4), c.line12);
    EXPECT_EQ(V(10), c.line16);
    EXPECT_EQ(V(11), c.line17);
    EXPECT_EQ(V(13), c.line19);
    EXPECT_EQ(V(14), c.credit);
    EXPECT_EQ(V(16), c.credit);
    EXPECT_EQ(Summary(70), c.credit);
    EXPECT_EQ(Text(5, 3), "NO ");
  }
}

TEST_F(SchedRTest, NontaxableBenefitsReduceTheCredit) {
  Summary(102) = 3000;  // social security benefits
  Summary(103) = 500;   // taxable part
  V(1) = 1;
  V(6) = 1000;
  SchedR(kEventCalc);
  EXPECT_EQ(V(5), 2500);
  EXPECT_EQ(V(7), 3500);
  EXPECT_EQ(V(12), 3500);
  EXPECT_EQ(V(13), 1500);
  EXPECT_EQ(V(14), 225);
}

// A stored box outside 1 to 9 gives no credit and clears the computed lines.
TEST_F(SchedRTest, InvalidStoredBoxGivesNoCredit) {
  for (int32_t box : {0, 10, -1}) {
    Fresh();
    Summary(70) = 999;
    V(1) = box;
    for (int k : {2, 3, 4, 5, 23, 7, 14, 16, 30, 42}) V(k) = 77;
    V(6) = 50;
    V(21) = 60;
    rec.text[4] = 'X';
    SchedR(kEventCalc);
    for (int k : {2, 3, 4, 5, 23, 7, 14, 16, 30, 42}) EXPECT_EQ(V(k), 0) << box << " value " << k;
    EXPECT_EQ(V(6), 50);  // typed amounts stay
    EXPECT_EQ(V(21), 60);
    EXPECT_EQ(Summary(70), 0);
    EXPECT_EQ(rec.text[4], ' ');
  }
}

TEST_F(SchedRTest, BoxNumberCheck) {
  std::vector<FieldDesc> fields(2);
  SetFieldTable(fields.data(), 2);
  Mod().pageIndex = 0;
  EXPECT_EQ(SchedR(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF SCHEDULE R");
  EXPECT_EQ(FieldAt(1)->check, kCheckBox);
  Scr().cur.check = kCheckBox;
  for (int32_t box = -1; box <= 10; ++box) {
    Scr().checkMsg = nullptr;
    V(1) = box;  // the converted value, as field entry leaves it
    SchedR(kEventCheckField);
    if (box >= 1 && box <= 9)
      EXPECT_EQ(Scr().checkMsg, nullptr) << box;
    else
      EXPECT_STREQ(Scr().checkMsg, "MUST BE 1 thru 9") << box;
  }
}

// With Schedule C, D, E or F on the return the worksheet applies when the
// income exceeds the threshold of the filing status.
struct LimitCase {
  const char* name;
  int filing;
  int sumK;  // a summary value that makes the return file C, D, E or F; -1 none
  int32_t totalIncome, line39, careCredit, amt15;
  const char* files;
  int32_t w3, w5, credit;
};

// Box 1, no AGI: line 21 is 750.
const LimitCase kLimits[] = {
    {"no schedules", 1, -1, 50000, 100, 0, 0, "NO ", 0, 0, 750},
    {"Schedule C, income above", 1, 123, 30001, 500, 100, 50, "YES", 400, 350, 350},
    {"Schedule C, income at the threshold", 1, 121, 30000, 500, 100, 50, "YES", 0, 0, 750},
    {"joint threshold 40,000", 2, 65, 35000, 100, 0, 0, "YES", 0, 0, 750},
    {"separate threshold 20,000", 3, 180, 20001, 1000, 0, 0, "YES", 1000, 1000, 750},
    {"tax below the care credit", 4, 179, 90000, 100, 300, 0, "YES", 0, 0, 0},
};

TEST_F(SchedRTest, FurtherCreditLimitWorksheet) {
  for (const LimitCase& c : kLimits) {
    SCOPED_TRACE(c.name);
    Fresh();
    Summary(0) = c.filing;
    if (c.sumK >= 0) Summary(c.sumK) = 1;
    Summary(22) = c.totalIncome;
    Summary(31) = c.line39;
    Summary(86) = c.careCredit;
    Summary(95) = c.amt15;
    V(1) = 1;
    SchedR(kEventCalc);
    EXPECT_EQ(Text(5, 3), c.files);
    EXPECT_EQ(V(14), 750);
    EXPECT_EQ(V(32), c.w3);
    EXPECT_EQ(V(34), c.w5);
    EXPECT_EQ(V(16), c.credit);
    EXPECT_EQ(Summary(70), c.credit);
  }
}

TEST_F(SchedRTest, WorksheetIncomeAddsBondInterestAndLossDeduction) {
  Summary(0) = 5;
  Summary(22) = 100;
  Summary(94) = 20;
  Summary(93) = 3;
  V(1) = 4;
  SchedR(kEventCalc);
  EXPECT_EQ(V(30), 40000);
  EXPECT_EQ(std::vector<int32_t>({V(40), V(41), V(42), V(31)}),
            std::vector<int32_t>({100, 20, 3, 123}));
}

// A Schedule D page counts as filing a schedule; message 10 is raised for a
// present record when Form 6251 is missing.
TEST_F(SchedRTest, Form6251Message) {
  V(1) = 1;
  Summary(45) = static_cast<int32_t>(kPresentSchedDLong);
  rec.changed = 1;
  EXPECT_EQ(PassCalc(SchedR), std::vector<int>{10});
  EXPECT_EQ(Text(5, 3), "YES");

  Summary(45) = static_cast<int32_t>(kPresentSchedDLong | kPresentForm6251);
  EXPECT_TRUE(PassCalc(SchedR).empty());

  Summary(45) = static_cast<int32_t>(kPresentSchedDLong);
  rec.changed = 0;  // no Schedule R on file: nothing to report
  EXPECT_TRUE(PassCalc(SchedR).empty());
}

}  // namespace
