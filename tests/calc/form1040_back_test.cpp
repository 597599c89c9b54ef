// The back page of Form 1040: the choice between itemized and standard
// deduction, taxable income and the tax, credits, other taxes, payments,
// and the split of an overpayment between refund and next year's estimate.
#include <climits>

#include "tests/calc/form1040_fixture.h"

namespace {

class Form1040BackTest : public Form1040Page {
 protected:
  // A single filer with adjusted gross income 30,000 and one exemption:
  // standard deduction 2,540, taxable income 25,560, tax 4,905.
  void SingleFiler() {
    Summary(0) = 1;
    Summary(26) = 30000;
    Summary(20) = 1;
  }
};

TEST_F(Form1040BackTest, WholePage) {
  SingleFiler();
  Summary(86) = 300;  // credits: child care, elderly, energy
  Summary(70) = 100;
  Summary(92) = 50;
  V(60) = 25;  // mortgage interest credit
  TpText(kTpCareCreditLimited) = 'Y';
  V(23) = 200;         // foreign tax credit
  V(24) = 100;         // Form 3800
  V(29) = 10;          // the last business credit form
  V(62) = 5;           // nonconventional fuel
  Summary(74) = 1000;  // self-employment tax, taxpayer and spouse
  Summary(75) = 500;
  Summary(96) = 70;  // alternative minimum tax
  V(36) = 30;        // recapture
  Summary(88) = 20;  // tips, taxpayer and spouse
  Summary(89) = 10;
  V(71) = 5;  // RRTA tax on tips
  V(38) = 40;
  V(72) = 60;         // advance earned income credit
  V(74) = 1003;       // excess parachute payments
  Summary(8) = 5000;  // withheld
  V(42) = 800;
  V(44) = 100;
  Summary(9) = 50;  // excess FICA
  V(46) = 7;
  V(47) = 3;
  V(80) = 2;
  V(81) = 1;
  Summary(84) = 20;  // Form 2210 penalty

  EXPECT_EQ(Form1040Back(kEventCalc), 1);

  EXPECT_EQ(V(0), 30000);
  EXPECT_EQ(V(3), 2540);
  EXPECT_EQ(V(4), 27460);
  EXPECT_EQ(V(5), 1900);
  EXPECT_EQ(V(6), 25560);
  EXPECT_EQ(V(7), 4905);
  EXPECT_EQ(V(15), 4905);
  EXPECT_EQ(Summary(28), 2540);
  EXPECT_EQ(Summary(29), 25560);
  EXPECT_EQ(Summary(30), 4905);
  EXPECT_EQ(Summary(31), 4905);

  EXPECT_EQ(Text(8, 3), "AMT");
  EXPECT_EQ(V(20), 300);
  EXPECT_EQ(V(21), 100);
  EXPECT_EQ(V(22), 50);
  EXPECT_EQ(V(30), 475);         // line 42
  EXPECT_EQ(V(31), 4905 - 475);  // line 43
  EXPECT_EQ(V(32), 315);         // line 46
  EXPECT_EQ(V(33), 4430 - 315);  // line 47
  EXPECT_EQ(Summary(27), 4115);
  EXPECT_EQ(Summary(32), 200);

  EXPECT_EQ(V(34), 1500);
  EXPECT_EQ(V(35), 70);
  EXPECT_EQ(Summary(16), 30);
  EXPECT_EQ(V(70), 30);
  EXPECT_EQ(V(37), 35);
  EXPECT_EQ(Summary(17), 60);
  EXPECT_EQ(V(73), 201);  // 20% of 1,003, rounded
  EXPECT_EQ(Summary(21), 201);
  EXPECT_EQ(V(39), 4115 + 1500 + 70 + 30 + 35 + 40 + 60 + 201);  // line 53

  EXPECT_EQ(V(41), 5000);
  EXPECT_EQ(V(45), 50);
  EXPECT_EQ(Summary(35), 7);
  EXPECT_EQ(Summary(14), 2);
  EXPECT_EQ(Summary(36), 1);
  EXPECT_EQ(V(51), 5963);  // line 61
  EXPECT_EQ(V(56), 20);
  EXPECT_EQ(V(55), 6051 + 20 - 5963);  // line 65, the penalty included
  EXPECT_EQ(V(52), 0);
  EXPECT_EQ(Summary(38), 108);
  EXPECT_EQ(Summary(39), 0);

  // Nothing adds into itself: a second run gives the same page.
  const std::vector<int32_t> first = page.num;
  Form1040Back(kEventCalc);
  EXPECT_EQ(page.num, first);

  TpText(kTpCareCreditLimited) = ' ';
  Form1040Back(kEventCalc);
  EXPECT_EQ(Text(8, 3), "   ");
}

// Boxes of line 32a, the dependent's limit of line 32b and line 32c, and
// the choice of line 33a or 33b (a tie goes to the standard deduction).
TEST_F(Form1040BackTest, DeductionChoice) {
  struct Case {
    const char* name;
    int fs;
    const char* boxes;  // text 0..5: four boxes, 32b, 32c
    int32_t itemized, wages, selfEmployment, adjustment;
    int32_t wantBoxes, wantEarned, want33a, want33b, wantStandard;
    char wantItemizing;
  } cases[] = {
      {"tie", 1, "      ", 2540, 0, 0, 0, 0, 0, 0, 2540, 2540, 'N'},
      {"itemized larger", 1, "      ", 2541, 0, 0, 0, 0, 0, 2541, 0, 2540, 'Y'},
      {"single, four boxes", 1, "YYYY  ", 0, 0, 0, 0, 2, 0, 0, 4500, 4500, 'N'},
      {"head of household, three boxes", 4, "YYY   ", 0, 0, 0, 0, 2, 0, 0, 5900, 5900, 'N'},
      {"joint, four boxes", 2, "YYYY  ", 7000, 0, 0, 0, 4, 0, 0, 7400, 7400, 'N'},
      {"separate, one box", 3, " Y    ", 0, 0, 0, 0, 1, 0, 0, 3100, 3100, 'N'},
      {"32c, nothing itemized", 3, "     Y", 0, 0, 0, 0, 0, 0, 0, 0, 0, 'N'},
      {"32c, itemizing", 3, "    YY", 900, 5000, 0, 0, 0, 0, 900, 0, 0, 'Y'},
      {"dependent, earned 300", 1, "    Y ", 0, 300, 0, 0, 0, 300, 0, 500, 500, 'N'},
      {"dependent, earned 3,000", 1, "    Y ", 0, 2000, 1000, 0, 0, 3000, 0, 2540, 2540, 'N'},
      {"dependent, one box", 1, "Y   Y ", 0, 200, 100, 0, 1, 300, 0, 1250, 1250, 'N'},
      {"dependent, adjusted", 2, "    Y ", 0, 1000, 0, 1500, 0, 1000, 0, 2500, 2500, 'N'},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = c.fs;
    Summary(26) = 40000;
    Summary(44) = c.itemized;
    Summary(2) = c.wages;
    Summary(72) = c.selfEmployment;
    SetText(0, c.boxes);
    V(18) = c.adjustment;
    Form1040Back(kEventCalc);
    EXPECT_EQ(V(1), c.wantBoxes) << c.name;
    EXPECT_EQ(V(17), c.wantEarned) << c.name;
    EXPECT_EQ(V(19), c.wantEarned == 0 ? 0 : c.wantEarned + c.adjustment) << c.name;
    EXPECT_EQ(V(2), c.want33a) << c.name;
    EXPECT_EQ(V(3), c.want33b) << c.name;
    EXPECT_EQ(V(13), c.itemized) << c.name;
    EXPECT_EQ(V(14), c.wantStandard) << c.name;
    EXPECT_EQ(TpText(kTpItemizing), c.wantItemizing) << c.name;
    EXPECT_EQ(Summary(28), c.want33b) << c.name;
    EXPECT_EQ(V(4), 40000 - c.want33a - c.want33b) << c.name;
  }
}

// Lines a later run no longer computes are cleared, not left from the run
// before: the dependent's earned income once line 32b is unchecked or line
// 32c is checked, and the Schedule D tax once Schedule D posts none.
TEST_F(Form1040BackTest, LinesFromAnEarlierRunAreCleared) {
  SingleFiler();
  Summary(2) = 1200;
  Summary(72) = 100;
  Summary(58) = 3000;
  V(18) = 50;
  SetText(4, "Y ");
  Form1040Back(kEventCalc);
  ASSERT_EQ(V(17), 1300);
  ASSERT_EQ(V(19), 1350);
  ASSERT_EQ(V(3), 1350);
  ASSERT_EQ(V(8), 3000);

  SetText(4, "YY");  // 32c: no standard deduction at all
  Form1040Back(kEventCalc);
  EXPECT_EQ(V(17), 0);
  EXPECT_EQ(V(19), 0);
  EXPECT_EQ(V(3), 0);
  EXPECT_EQ(V(14), 0);

  SetText(4, "  ");
  Summary(58) = 0;
  Form1040Back(kEventCalc);
  EXPECT_EQ(V(17), 0);
  EXPECT_EQ(V(19), 0);
  EXPECT_EQ(V(3), 2540);
  EXPECT_EQ(V(8), 0);
  EXPECT_EQ(V(7), 4905);
}

// Line 34 below the exemption amount: no taxable income, no tax, and the
// summary keeps the negative difference.
TEST_F(Form1040BackTest, ExemptionsAboveLine34) {
  Summary(26) = 3000;
  Summary(20) = 2;
  Form1040Back(kEventCalc);
  EXPECT_EQ(V(4), 460);
  EXPECT_EQ(V(5), 3800);
  EXPECT_EQ(V(6), 0);
  EXPECT_EQ(Summary(29), -3340);
  EXPECT_EQ(V(7), 0);
}

// Line 37: a Form 8615 tax replaces both others; Schedule D's alternative
// tax replaces the table tax; line 38 adds to line 39.
TEST_F(Form1040BackTest, TaxSource) {
  struct Case {
    int32_t form8615, schedD, want37, wantSchedD, wantSummary30;
  } cases[] = {
      {0, 0, 4905, 0, 4905},
      {0, 3000, 0, 3000, 3000},
      {777, 3000, 0, 0, 777},
      {777, 0, 0, 0, 777},
  };
  for (const Case& c : cases) {
    SingleFiler();
    V(9) = c.form8615;
    Summary(58) = c.schedD;
    V(10) = 11;
    V(11) = 22;
    Form1040Back(kEventCalc);
    EXPECT_EQ(V(7), c.want37) << c.form8615 << "/" << c.schedD;
    EXPECT_EQ(V(8), c.wantSchedD) << c.form8615 << "/" << c.schedD;
    EXPECT_EQ(Summary(30), c.wantSummary30) << c.form8615 << "/" << c.schedD;
    EXPECT_EQ(V(15), c.wantSummary30 + 33) << c.form8615 << "/" << c.schedD;
    EXPECT_EQ(Summary(31), c.wantSummary30 + 33) << c.form8615 << "/" << c.schedD;
  }
}

// Lines 62 to 65: an overpayment is refunded except the part wanted applied
// to 1988 (sign ignored; more than the overpayment applies all of it).
TEST_F(Form1040BackTest, RefundOrAmountOwed) {
  struct Case {
    int32_t tax, penalty, payments, wantApplied;
    int32_t want62, want63, want64, want65, want38, want39;
  } cases[] = {
      {1000, 0, 1500, 200, 500, 300, 200, 0, -300, 200},
      {1000, 0, 1500, -200, 500, 300, 200, 0, -300, 200},
      {1000, 0, 1500, 0, 500, 500, 0, 0, -500, 0},
      {1000, 0, 1500, 500, 500, 0, 500, 0, 0, 500},
      {1000, 0, 1500, 900, 500, 0, 500, 0, 0, 500},
      {1000, 0, 1500, INT32_MIN, 500, 0, 500, 0, 0, 500},
      {1100, 0, 1000, 200, 0, 0, 0, 100, 100, 0},
      {1000, 50, 1000, 0, 0, 0, 0, 50, 50, 0},  // the penalty is owed too
      {1000, 0, 1000, 300, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(26) = 0;
    V(36) = c.tax;  // the only tax: line 50 flows into line 53
    Summary(84) = c.penalty;
    V(42) = c.payments;
    V(82) = c.wantApplied;
    V(52) = V(53) = V(54) = V(55) = 12345;  // left over from an earlier run
    Form1040Back(kEventCalc);
    ASSERT_EQ(V(39), c.tax);
    EXPECT_EQ(V(52), c.want62) << c.tax << "/" << c.payments << "/" << c.wantApplied;
    EXPECT_EQ(V(53), c.want63) << c.tax << "/" << c.payments << "/" << c.wantApplied;
    EXPECT_EQ(V(54), c.want64) << c.tax << "/" << c.payments << "/" << c.wantApplied;
    EXPECT_EQ(V(55), c.want65) << c.tax << "/" << c.payments << "/" << c.wantApplied;
    EXPECT_EQ(Summary(38), c.want38) << c.tax << "/" << c.payments << "/" << c.wantApplied;
    EXPECT_EQ(Summary(39), c.want39) << c.tax << "/" << c.payments << "/" << c.wantApplied;
  }
}

}  // namespace
