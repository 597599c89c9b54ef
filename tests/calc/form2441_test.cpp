// Form 2441: the expense limit of two persons at most, earned income on
// joint and other returns, the percentage table for the adjusted gross
// income, and the credit-limitation worksheet with its message and the
// mark it leaves for Form 1040 line 40.
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_present.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using F2441Test = WorksheetTest;

TEST_F(F2441Test, PercentageForTheAdjustedGrossIncome) {
  // Income of zero or less gives no percentage. From 1 to 10,000 it is 30, and each 2,000 or part
  // of it above that takes off one point: 12,001 begins the second step, so 28. The floor of 20 is
  // reached at 28,001.
  struct Case {
    int32_t agi, percent;
  } cases[] = {
      {0, 0},      {-5000, 0},  {1, 30},     {10000, 30}, {10001, 29},  {12000, 29},
      {12001, 28}, {28000, 21}, {28001, 20}, {30000, 20}, {250000, 20},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(26) = c.agi;
    Form2441(kEventCalc);
    EXPECT_EQ(V(9), c.percent) << c.agi;
  }
}

TEST_F(F2441Test, ExpenseLimitCountsTwoPersonsAtMost) {
  struct Case {
    int32_t persons, expenses, limit, line2;
  } cases[] = {
      {0, 1000, 0, 0},
      {1, 3000, 2400, 2400},
      {2, 3000, 4800, 3000},
      {3, 6000, 4800, 4800},
  };
  for (const Case& c : cases) {
    Fresh();
    V(1) = c.persons;
    V(16) = c.expenses;
    Form2441(kEventCalc);
    EXPECT_EQ(V(17), c.limit) << c.persons;
    EXPECT_EQ(V(2), c.line2) << c.persons;
  }
}

TEST_F(F2441Test, EarnedIncomeAndCredit) {
  struct Case {
    const char* name;
    int filing;
    int32_t wages, spouseWages, se, spouseOther;
    int32_t l3, l5, l7, l4, l5pct, l6, l8;
  } cases[] = {
      // $4,800 of expenses for two persons; adjusted gross income 20,000 (25%).
      {"single", 1, 20000, 9000, 0, 0, 20000, 0, 0, 4800, 25, 1200, 1350},
      {"single with self-employment", 4, 1000, 0, 500, 0, 1500, 0, 0, 1500, 25, 375, 525},
      {"joint, spouse's deemed income", 2, 20000, 0, 0, 2400, 20000, 0, 2400, 2400, 25, 600, 750},
      {"joint, both working", 2, 20000, 3000, 0, 0, 20000, 3000, 3000, 3000, 25, 750, 900},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = c.filing;
    Summary(2) = c.wages;
    Summary(3) = c.spouseWages;
    Summary(72) = c.se;
    Summary(26) = 20000;
    V(1) = 2;
    V(16) = 5000;
    V(6) = c.spouseOther;
    V(18) = 500;  // 1986 expenses at 30%: line 7 is 150
    V(19) = 30;
    Form2441(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(3), V(5), V(7), V(8), V(9), V(10), V(11), V(12)}),
              std::vector<int32_t>({c.l3, c.l5, c.l7, c.l4, c.l5pct, c.l6, 150, c.l8}))
        << c.name;
    EXPECT_EQ(V(14), c.l8) << c.name << ": no limitation";
    EXPECT_EQ(Summary(86), c.l8) << c.name;
  }
}

// A credit of $1,200 (line 8) on a single return, put through the
// worksheet.
TEST_F(F2441Test, CreditLimitationWorksheet) {
  struct Case {
    const char* name;
    int32_t totalIncome, line39, line15;
    bool scheduleC;
    int32_t w1, w2, w3, w5, w6, wc, disallowed, credit;
    char mark;
  } cases[] = {
      {"income under line W2", 25000, 2000, 0, false, 25000, 30000, -5000, 0, 0, 0, 0, 1200, ' '},
      {"W6 covers the credit", 40000, 5000, 0, false, 40000, 30000, 10000, 2100, 2900, 0, 0, 1200,
       ' '},
      {"W6 short of the credit", 40000, 3000, 2500, false, 40000, 30000, 10000, 2100, 900, 500, 700,
       500, 'Y'},
      {"over the W1 threshold", 120000, 3000, 2000, false, 120000, 0, 0, 0, 0, 1000, 200, 1000,
       'Y'},
      {"Schedule C filed", 20000, 3000, 2900, true, 20000, 0, 0, 0, 0, 100, 1100, 100, 'Y'},
      {"everything disallowed", 20000, 3000, 3000, true, 20000, 0, 0, 0, 0, 0, 1200, 0, ' '},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(2) = 30000;
    Summary(26) = 20000;
    Summary(22) = c.totalIncome;
    Summary(31) = c.line39;
    Summary(95) = c.line15;
    if (c.scheduleC) Summary(123) = 1;
    V(1) = 2;
    V(16) = 4800;
    Form2441(kEventCalc);
    ASSERT_EQ(V(12), 1200) << c.name;
    EXPECT_EQ(std::vector<int32_t>({V(31), V(23), V(24), V(26), V(30), V(13), V(14)}),
              std::vector<int32_t>({c.w1, c.w2, c.w3, c.w5, c.wc, c.disallowed, c.credit}))
        << c.name;
    EXPECT_EQ(V(27), c.w6) << c.name;
    EXPECT_EQ(Summary(86), c.credit) << c.name;
    EXPECT_EQ(Text(5, 3), c.scheduleC ? "YES" : "NO ") << c.name;
    // The mark is set only when the credit is reduced and something remains of it; a credit cut to
    // 0 leaves it blank.
    EXPECT_EQ(TpText(426), c.mark) << c.name;
  }
}

TEST_F(F2441Test, WorksheetThresholdsByFilingStatus) {
  const int32_t w1[] = {112500, 150000, 75000, 112500, 112500};
  const int32_t w2[] = {30000, 40000, 20000, 30000, 30000};
  for (int fs = 1; fs <= 5; ++fs) {
    Fresh();
    Summary(0) = fs;
    // The income must stay below the W1 threshold, or W2 would be left at 0 and could not be
    // compared. W1 adds the two amounts below to it: 1,000 + 300 + 200 = 1,500.
    Summary(22) = 1000;
    Summary(93) = 300;  // net operating loss deduction
    Summary(94) = 200;  // private activity bond interest
    Form2441(kEventCalc);
    EXPECT_EQ(V(32), w1[fs - 1]) << fs;
    EXPECT_EQ(V(23), w2[fs - 1]) << fs;
    EXPECT_EQ(V(31), 1500) << fs;
  }
}

// Message 8: the full limitation needs Form 6251's line 15, on a return
// that files a schedule and has this form, but no Form 6251.
TEST_F(F2441Test, AsksForForm6251) {
  struct Case {
    const char* name;
    int summary;  // made non-zero; -1 none
    bool present, has6251;
    bool noted;
  } cases[] = {
      {"Schedule C of the spouse", 122, true, false, true},
      {"Schedule E", 65, true, false, true},
      {"Schedule F", 181, true, false, true},
      {"Schedule D page", -1, true, false, true},
      {"no schedule", -1, true, false, false},
      {"Form 6251 there", 178, true, true, false},
      {"this form not kept", 121, false, false, false},
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.summary >= 0) Summary(c.summary) = 10;
    if (std::string(c.name) == "Schedule D page")
      Summary(45) = static_cast<int32_t>(kPresentSchedDLong);
    if (c.has6251) Summary(45) = static_cast<int32_t>(kPresentForm6251);
    // A changed record counts as kept. With 0 the message must not come, although that row has a
    // schedule and no Form 6251; the YES answer below still follows the schedule.
    rec.changed = c.present ? 1 : 0;
    const std::vector<int> codes = PassCalc(Form2441);
    EXPECT_EQ(codes, c.noted ? std::vector<int>{8} : std::vector<int>{}) << c.name;
    const bool files = std::string(c.name) != "no schedule";
    EXPECT_EQ(Text(5, 3), files ? "YES" : "NO ") << c.name;
  }
}

TEST_F(F2441Test, WorksheetPageHasOnlyItsCursorPlace) {
  std::vector<FieldDesc> fields(2);
  fields[0].flags = kFlagEntry;
  fields[0].type = kTypeYesNo;
  fields[1].type = kTypeYesNo;
  SetFieldTable(fields.data(), 2);
  Mod().pageIndex = 0;
  EXPECT_EQ(Form2441(kEventOpen), 1);
  EXPECT_EQ(FieldAt(1)->type, kTypeYesNo);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 2441");
  Mod().pageIndex = 1;
  Form2441(kEventOpen);
  // FieldAt counts from 1, so this is fields[0], the entry field. Opening the second page turns it
  // from yes/no into text, while the field after it and the first page keep their types.
  EXPECT_EQ(FieldAt(1)->type, kTypeText);
  EXPECT_EQ(FieldAt(2)->type, kTypeYesNo);

  rec.text[0] = 'Y';  // typed on the placeholder
  Form2441(kEventCalc);
  EXPECT_EQ(rec.text[0], ' ');
}

}  // namespace
