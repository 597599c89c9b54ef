// The earned income credit: the credit table at its breaks, the answers the
// worksheet finds itself, the credit through line 5 or lines 6a to 6c, and
// messages 1 and 2.
#include <string>
#include <vector>

#include "tests/calc/worksheet_fixture.h"

namespace {

using W030Test = WorksheetTest;

// Checks the credit lookup on its own, then the worksheet that feeds it. The worksheet cases build
// a return in the summary area, send kEventCalc to EicWorksheet, and read the answers from text
// bytes 0 to 4 and the credit from Summary(110). Cases that expect messages go through PassCalc,
// which collects the codes noted during the event.
TEST(EicCreditTable, AtEveryBreak) {
  struct Case {
    // Neighbouring inputs straddle the breaks: 24 and 25 step from 2 to 5, 15431 and 15432 from 1
    // to 0. Negative and very large inputs must also give 0.
    int32_t x, credit;
  } cases[] = {
      {-1, 0},     {0, 2},      {24, 2},     {25, 5},      {5000, 702},  {6074, 849},
      {6075, 851}, {6924, 851}, {6925, 849}, {10000, 542}, {12000, 342}, {12024, 342},
      {15424, 2},  {15425, 1},  {15431, 1},  {15432, 0},   {100000, 0},  {-100000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EicCredit(c.x), c.credit) << c.x;
}

class W030Return : public W030Test {
 protected:
  // A head of household (question 5 yes) who answered 3 and 4 with `q34`.
  void Return(int32_t wages, int32_t agi, const std::string& q34 = "YY", int filing = 4) {
    // This wipes both records, so a test must set its other inputs after calling Return().
    Fresh();
    Summary(0) = filing;
    Summary(2) = wages;
    Summary(26) = agi;
    SetText(2, q34);
  }
};

TEST_F(W030Return, WorkedExamples) {
  Return(5000, 5000);
  V(0) = 99;  // a stale value is cleared
  EicWorksheet(kEventCalc);
  EXPECT_EQ(Text(0, 5), "YYYYY");
  EXPECT_EQ(V(4), 5000);
  EXPECT_EQ(V(5), 5000);
  EXPECT_EQ(V(6), 702);
  EXPECT_EQ(V(7), 0);
  EXPECT_EQ(Summary(110), 702);
  EXPECT_EQ(V(0), 0);

  // Earned income and AGI now differ, so each is looked up: 10000 gives 542 in V(8), 12000 gives
  // 342 in V(9), and the smaller is the credit.
  Return(10000, 12000);
  EicWorksheet(kEventCalc);
  EXPECT_EQ(V(6), 0);
  EXPECT_EQ(V(8), 542);
  EXPECT_EQ(V(9), 342);
  EXPECT_EQ(V(7), 342);
  EXPECT_EQ(Summary(110), 342);
}

TEST_F(W030Return, EarnedIncomeLines) {
  Return(0, 9000);
  Summary(3) = 3000;   // spouse's wages
  V(11) = 400;         // other earned income
  Summary(72) = 1500;  // net earnings from self-employment
  Summary(73) = -200;
  EicWorksheet(kEventCalc);
  EXPECT_EQ(V(10), 3000);
  // Wages 0 + 3000 plus other income 400 make 3400; self-employment 1500 - 200 adds 1300, for 4700
  // in V(4).
  EXPECT_EQ(V(1), 3400);
  EXPECT_EQ(V(12), 1300);
  EXPECT_EQ(V(2), 1300);
  EXPECT_EQ(V(4), 4700);
  EXPECT_EQ(V(8), EicCredit(4700));
  EXPECT_EQ(V(9), EicCredit(9000));
  EXPECT_EQ(Summary(110), EicCredit(9000));
}

TEST_F(W030Return, AnswersAndMessage1) {
  struct Case {
    int filing;
    int32_t wages, agi;
    std::string q34;
    // Bytes 2 and 3 are the operator's; the worksheet sets the others. Byte 0 turns N without
    // earned income, byte 1 at an AGI of 15432, and byte 4 unless the filing status is 2, 4 or 5.
    // Message 1 is expected when both operator answers are blank and the other three are Y.
    std::string answers;
    bool message1;
    int32_t credit;
  } cases[] = {
      {4, 5000, 5000, "YY", "YYYYY", false, 702}, {2, 5000, 5000, "YY", "YYYYY", false, 702},
      {5, 5000, 5000, "YY", "YYYYY", false, 702}, {1, 5000, 5000, "YY", "YYYYN", false, 0},
      {3, 5000, 5000, "YY", "YYYYN", false, 0},   {4, 5000, 5000, "  ", "YY  Y", true, 0},
      {4, 5000, 5000, "Y ", "YYY Y", false, 0},   {4, 5000, 5000, "YN", "YYYNY", false, 0},
      {1, 5000, 5000, "  ", "YY  N", false, 0},   {4, 0, 5000, "YY", "NYYYY", false, 0},
      {4, 5000, 15432, "YY", "YNYYY", false, 0},  {4, 5000, 15431, "YY", "YYYYY", false, 1},
      {0, 5000, 5000, "YY", "YYYYN", false, 0},  // no filing status yet
  };
  for (const Case& c : cases) {
    Return(c.wages, c.agi, c.q34, c.filing);
    std::vector<int> messages = PassCalc(EicWorksheet);
    EXPECT_EQ(Text(0, 5), c.answers) << c.filing << c.q34;
    EXPECT_EQ(messages, c.message1 ? std::vector<int>{1} : std::vector<int>{}) << c.answers;
    EXPECT_EQ(Summary(110), c.credit) << c.answers;
  }
}

TEST_F(W030Return, OptionalMethodUsesLine2bAndAsksForIt) {
  struct Case {
    char taxpayer, spouse;
    int32_t line2b;
    int32_t line2;
    bool message2;
  } cases[] = {
      {' ', ' ', 0, 2000, false},    {' ', ' ', 1600, 2000, false}, {'Y', ' ', 1600, 1600, false},
      {' ', 'Y', 1600, 1600, false}, {'Y', ' ', 0, 0, true},        {'N', 'N', 0, 2000, false},
  };
  for (const Case& c : cases) {
    Return(3000, 5000);
    Summary(72) = 2000;
    TpText(423) = c.taxpayer;
    TpText(424) = c.spouse;
    V(13) = c.line2b;
    std::vector<int> messages = PassCalc(EicWorksheet);
    EXPECT_EQ(V(12), 2000);
    EXPECT_EQ(V(2), c.line2) << c.taxpayer << c.spouse << c.line2b;
    EXPECT_EQ(V(4), 3000 + c.line2);
    EXPECT_EQ(messages, c.message2 ? std::vector<int>{2} : std::vector<int>{});
  }
}

TEST_F(W030Return, ANewAnswerTakesTheCreditAway) {
  Return(10000, 12000);
  EicWorksheet(kEventCalc);
  ASSERT_EQ(Summary(110), 342);
  // Only byte 2 changes, and there is no Fresh() here, so the amounts of the first calculation are
  // still in the record and the second must clear them.
  SetText(2, "N");
  EicWorksheet(kEventCalc);
  EXPECT_EQ(Summary(110), 0);
  for (int k = 5; k <= 9; ++k) EXPECT_EQ(V(k), 0) << k;
}

TEST_F(W030Test, OpenSetsTheEraseTitle) {
  EicWorksheet(kEventOpen);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF EIC WORKSHEET");
}

}  // namespace
