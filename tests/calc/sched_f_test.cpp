// Schedule F: cash and accrual gross income, the deductions, the at-risk
// limit on a loss, and the instance table at summary 177 per owner.
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using SchedFTest = WorksheetTest;

struct FarmCase {
  const char* name;
  char accrual;
  int32_t expenses, notAtRisk;
  int32_t gross, net, allowed;
};

// Part I: line 1 5,000 less line 2 3,000, line 4 10,000, line 5a 600 less
// 5b 100, line 7a 400: line 12 is 12,900. Part III: line 39 20,000, line
// 40a 300 less 40b 100, inventories 4,000 + 1,000 - 2,000: line 52 17,200.
const FarmCase kFarms[] = {
    {"cash profit", ' ', 2900, 0, 12900, 10000, 10000},
    {"accrual profit", 'Y', 7200, 0, 17200, 10000, 10000},
    {"cash loss limited", 'N', 17900, 3000, 12900, -5000, -2000},
    {"not at risk typed negative", ' ', 17900, -3000, 12900, -5000, -2000},
    {"not at risk above the loss", ' ', 17900, 9000, 12900, -5000, 0},
};

TEST_F(SchedFTest, CashAndAccrualFarms) {
  for (const FarmCase& c : kFarms) {
    SCOPED_TRACE(c.name);
    Fresh();
    rec.text[0] = 'B';
    rec.text[1] = 'T';
    rec.text[3] = c.accrual;
    V(13) = 5000;
    V(14) = 3000;
    V(2) = 10000;
    V(15) = 600;
    V(16) = 100;
    V(4) = 400;
    V(61) = 20000;
    V(73) = 300;
    V(74) = 100;
    V(75) = 4000;
    V(76) = 1000;
    V(78) = 2000;
    V(21) = c.expenses;
    V(52) = c.notAtRisk;
    EXPECT_EQ(SchedF(kEventCalc), 1);
    EXPECT_EQ(V(1), 2000);
    EXPECT_EQ(V(3), 500);
    EXPECT_EQ(V(11), 12900);
    EXPECT_EQ(V(62), 200);
    EXPECT_EQ(V(70), 20200);
    EXPECT_EQ(V(77), 5000);
    EXPECT_EQ(V(71), 3000);
    EXPECT_EQ(V(72), 17200);
    EXPECT_EQ(V(12), c.gross);
    EXPECT_EQ(V(50), c.expenses);
    EXPECT_EQ(V(51), c.net);
    EXPECT_EQ(V(53), c.allowed);
    EXPECT_EQ(Summary(182 + 1), c.gross);  // letter B
    EXPECT_EQ(Summary(208 + 1), c.allowed);
    EXPECT_EQ(Summary(178), c.gross);
    EXPECT_EQ(Summary(180), c.allowed);
    EXPECT_EQ(Summary(179), 0);
    EXPECT_EQ(Summary(181), 0);
  }
}

TEST_F(SchedFTest, DeductionsIncludeLaborLessJobsCredit) {
  rec.text[0] = 'A';
  V(55) = 1000;  // 24a
  V(56) = 250;   // 24b
  V(43) = 10;    // 34
  V(46) = 5;     // 35, third row
  SchedF(kEventCalc);
  EXPECT_EQ(V(33), 750);
  EXPECT_EQ(V(50), 765);
  EXPECT_EQ(V(51), -765);
}

// Moving a farm from the taxpayer to the spouse moves its amounts in the
// table at its next calculation (on a single return the spouse's farm sets
// the spouse-instance flag the pass reports).
TEST_F(SchedFTest, OwnerMovesTheAmounts) {
  Summary(182) = 111;  // farm A of the taxpayer, as its calculation left it
  Summary(208) = 11;
  rec.text[0] = 'C';
  rec.text[1] = 'T';
  V(2) = 900;
  SchedF(kEventCalc);
  EXPECT_EQ(Summary(177), 0);
  EXPECT_EQ(Summary(178), 1011);
  EXPECT_EQ(Summary(180), 911);

  rec.text[1] = 's';
  SchedF(kEventCalc);
  EXPECT_TRUE(Mod().spouseInstance);  // single filer
  EXPECT_EQ(Summary(177), 1 << 2);
  EXPECT_EQ(Summary(178), 111);
  EXPECT_EQ(Summary(180), 11);
  EXPECT_EQ(Summary(179), 900);
  EXPECT_EQ(Summary(181), 900);
  EXPECT_EQ(Summary(184), 900);
  EXPECT_EQ(Summary(210), 900);
}

TEST_F(SchedFTest, OpeningTheFirstPage) {
  std::vector<FieldDesc> fields(3);
  SetFieldTable(fields.data(), 3);
  Mod().pageIndex = 0;
  EXPECT_EQ(SchedF(kEventOpen), 2);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF THIS SCHEDULE F");
  EXPECT_EQ(FieldAt(2)->type, kTypeTaxSpouse);
  EXPECT_FALSE(FieldAt(1)->isEntry());

  std::vector<FieldDesc> other(3);
  SetFieldTable(other.data(), 3);
  Mod().pageIndex = 1;
  SchedF(kEventOpen);
  EXPECT_EQ(FieldAt(2)->type, kTypeText);

  bios.SetScript("1\rq\r");  // not a letter, then a letter
  SchedF(kEventSelect);
  EXPECT_EQ(RecordSelector(), 'Q');
}

}  // namespace
