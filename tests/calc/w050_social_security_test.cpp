// The social security benefits worksheet: the box by filing status, the
// income and adjustment lines taken from the summary area, and the taxable
// part.
#include <string>

#include "tests/calc/worksheet_fixture.h"

namespace {

using W050Test = WorksheetTest;

TEST_F(W050Test, WorkedExamples) {
  struct Case {
    int filing;
    char livedApart;
    int32_t benefits, income;
    int32_t line6, base, line8, line9, taxable;
  } cases[] = {
      {1, 'N', 10000, 20000, 25000, 25000, 0, 0, 0},
      {1, 'N', 10000, 30000, 35000, 25000, 10000, 5000, 5000},
      {2, 'N', 10000, 30000, 35000, 32000, 3000, 1500, 1500},
      {3, 'N', 4000, 1000, 3000, 0, 3000, 1500, 1500},
      {3, 'Y', 4000, 1000, 3000, 25000, -22000, 0, 0},
      {1, 'N', 12000, 60000, 66000, 25000, 41000, 20500, 6000},  // half the benefits at most
      {1, 'N', 10001, 24999, 29999, 25000, 4999, 2499, 2499},    // halves truncate
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = c.filing;
    rec.text[0] = c.livedApart;
    V(0) = c.benefits;
    Summary(2) = c.income;
    SocialSecurityWorksheet(kEventCalc);
    EXPECT_EQ(V(10), c.benefits);
    EXPECT_EQ(V(11), c.benefits / 2);
    EXPECT_EQ(V(12), c.income);
    EXPECT_EQ(V(15), c.line6) << c.filing << c.income;
    EXPECT_EQ(V(16), c.base);
    EXPECT_EQ(V(17), c.line8);
    EXPECT_EQ(V(18), c.line9);
    EXPECT_EQ(V(19), c.taxable);
    EXPECT_EQ(Summary(102), c.benefits);
    EXPECT_EQ(Summary(103), c.taxable);
  }
}

TEST_F(W050Test, BoxByFilingStatus) {
  struct Case {
    int filing;
    char livedApart;
    const char* boxes;  // text 1..4: A B C D
  } cases[] = {
      {1, 'N', "Y   "}, {2, 'N', " Y  "}, {3, 'N', "  Y "}, {3, ' ', "  Y "},
      {3, 'Y', "   Y"}, {4, 'Y', "Y   "}, {5, 'N', "Y   "}, {2, 'Y', " Y  "},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = c.filing;
    SetText(0, std::string(1, c.livedApart) + "YYYY");  // boxes of an earlier status
    SocialSecurityWorksheet(kEventCalc);
    EXPECT_EQ(Text(1, 4), c.boxes) << c.filing << c.livedApart;
  }
}

TEST_F(W050Test, BenefitRowsIncomeAndAdjustmentLines) {
  V(0) = 1000;
  V(1) = 2000;
  V(2) = 4000;
  V(3) = 8000;
  // Form 1040 lines 7 to 19 and 21: each source a distinct power of two.
  // Line 14 is Schedule D's result (summary 57) while Schedule D is present.
  Summary(45) = 1 << 4;
  const int income[] = {2, 3, 123, 124, 180, 181, 46, 47, 48, 57, 101, 65, 15, 18};
  int32_t bit = 1;
  for (int k : income) {
    Summary(k) = bit;
    bit *= 2;
  }
  // Form 1040 line 29.
  const int adjustments[] = {78, 79, 104, 105, 23, 24, 19};
  bit = 1;
  for (int k : adjustments) {
    Summary(k) = bit * 100000;
    bit *= 2;
  }
  SocialSecurityWorksheet(kEventCalc);
  EXPECT_EQ(V(10), 15000);
  EXPECT_EQ(V(12), (1 << 14) - 1);
  EXPECT_EQ(V(13), 7500 + (1 << 14) - 1);
  EXPECT_EQ(V(14), ((1 << 7) - 1) * 100000);
}

// Form 1040 line 14 counts as the front page has it: Schedule D's result
// when Schedule D is present, else the capital gain distributions typed on
// the front page. Wages 15,000, benefits 10,000, dividends 1,000 beside
// 5,000 of distributions: 500 of the benefits are taxable.
TEST_F(W050Test, Line14IsIncomeWithOrWithoutScheduleD) {
  struct Case {
    const char* name;
    int32_t present;        // summary 45
    int32_t schedD;         // summary 57
    int32_t distributions;  // summary 34
    int32_t taxable;
  } cases[] = {
      {"distributions alone", 0, 0, 5000, 500},
      {"Schedule D short-term page", 1 << 4, 5000, 0, 500},
      {"Schedule D present, its result counts", 1 << 5, 0, 5000, 0},
      {"nothing", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V(0) = 10000;
    Summary(0) = 1;
    Summary(2) = 15000;
    Summary(48) = 1000;
    Summary(45) = c.present;
    Summary(57) = c.schedD;
    Summary(34) = c.distributions;
    SocialSecurityWorksheet(kEventCalc);
    EXPECT_EQ(V(19), c.taxable);
    EXPECT_EQ(Summary(103), c.taxable);
  }
}

}  // namespace
