// Form 2210: day numbers across 29 February 1988, the required
// installments, payments assigned to their columns by date, the penalty of
// each installment in the three rate periods with its table and debug-log
// trace, the wage ratio, the stop below $500 and message 11.
#include "core/calc/form2210.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/console/debug_log.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using Codes = std::vector<int>;

TEST(DayNumberTest, Dates) {
  EXPECT_EQ(DayNumber("01/01/80"), 1);
  EXPECT_EQ(DayNumber("03/01/80"), 61);  // 1980 is a leap year
  EXPECT_EQ(DayNumber("01/01/81"), 367);
  EXPECT_EQ(DayNumber("09/30/87") - DayNumber("04/15/87"), 168);
  EXPECT_EQ(DayNumber("12/31/87") - DayNumber("09/30/87"), 92);
  EXPECT_EQ(DayNumber("04/15/88") - DayNumber("12/31/87"), 106);
  EXPECT_EQ(DayNumber("03/01/88") - DayNumber("02/28/88"), 2);
  EXPECT_EQ(DayNumber("        "), kNoDate);
  for (const char* bad : {"13/01/87", "00/10/87", "4/15/87 ", "04-15-87", "AB/CD/EF"})
    EXPECT_EQ(DayNumber(bad), kNoDate) << bad;
}

class F2210Test : public WorksheetTest {
 protected:
  // A return whose tax (line 8) is `tax`, with `withheld` of income tax
  // withheld; the form on file unless told otherwise.
  void Return(int32_t tax, int32_t withheld = 0, bool present = true) {
    Fresh();
    Summary(27) = tax;
    Summary(8) = withheld;
    rec.changed = present ? 1 : 0;
  }
  void Payment(int k, const char* date, int32_t amount) {
    SetText(20 + 8 * k, date);
    V(100 + k) = amount;
  }
  int32_t Days(int c, int p) { return V(70 + 2 * c + 6 * p); }
  int32_t Penalty(int c, int p) { return V(71 + 2 * c + 6 * p); }
};

TEST_F(F2210Test, TaxLinesAndThe1986Tax) {
  Fresh();
  Summary(27) = 9000;
  Summary(74) = 500;
  Summary(75) = 250;
  Summary(96) = 100;
  Summary(16) = 40;
  Summary(21) = 30;
  Summary(17) = 20;
  V(13) = 5;
  V(14) = 5;
  Summary(110) = 300;
  Summary(35) = 200;
  Summary(36) = 100;
  Summary(8) = 2000;
  Summary(9) = 100;
  V(21) = 6000;
  V(25) = 100;
  V(31) = 200;
  V(32) = 300;
  V(34) = 50;
  Form2210(kEventCalc);
  EXPECT_EQ(V(0), 6300 - 350);  // line H
  EXPECT_EQ(V(22), 300);
  EXPECT_EQ(V(23), 6300);
  EXPECT_EQ(V(24), 350);
  EXPECT_EQ(V(2), 950);
  EXPECT_EQ(V(3), 9950);
  EXPECT_EQ(V(4), 600);
  EXPECT_EQ(V(5), 9350);
  EXPECT_EQ(Summary(85), 9350);
  EXPECT_EQ(V(20), 7480);
  EXPECT_EQ(V(6), 2100);
  EXPECT_EQ(V(7), 7250);
  EXPECT_EQ(V(8), 5950);
  EXPECT_EQ(V(9), 5950);  // the 1986 tax is below 80%
}

TEST_F(F2210Test, StopsBelow500AndUsesLine9WithoutA1986Tax) {
  Return(5000, 4501);  // line 11 is 499
  V(0) = 3000;
  V(35) = 77;
  V(90) = 77;
  Summary(84) = 9;
  Form2210(kEventCalc);
  EXPECT_EQ(V(7), 499);
  EXPECT_EQ(V(8), 0);
  EXPECT_EQ(V(9), 0);
  for (int k = 35; k <= 99; ++k) EXPECT_EQ(V(k), 0) << k;
  EXPECT_EQ(Summary(84), 0);
  EXPECT_EQ(PenaltyPartCount(), 0);

  for (int32_t tax1986 : {0, -500}) {
    Return(5000, 4500);
    V(21) = tax1986;
    Form2210(kEventCalc);
    EXPECT_EQ(V(9), 4000) << tax1986;  // line 9, 80% of 5,000
  }
}

TEST_F(F2210Test, InstallmentUnpaidAcrossThreePeriods) {
  // 4,000 required: 1,000 a quarter, nothing paid or withheld.
  Return(5000);
  V(21) = 0;
  Form2210(kEventCalc);
  EXPECT_EQ(V(9), 4000);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(V(39 + c), 1000);
    EXPECT_EQ(V(60 + c), 1000);
  }
  EXPECT_EQ(Days(0, 0), 168);
  EXPECT_EQ(Days(0, 1), 92);
  EXPECT_EQ(Days(0, 2), 106);    // to 04/15/88, 29 February included
  EXPECT_EQ(Penalty(0, 0), 41);  // 168 x 9% x 1,000 / 365 = 41.42
  EXPECT_EQ(Penalty(0, 1), 25);  // 92 x 10% x 1,000 / 365 = 25.21
  EXPECT_EQ(Penalty(0, 2), 32);  // 106 x 11% x 1,000 / 366 = 31.86 rounds up
  EXPECT_EQ(Days(1, 0), 107);
  EXPECT_EQ(Days(2, 0), 15);
  EXPECT_EQ(Days(3, 2), 91);
  int32_t total = 0;
  for (int k = 71; k <= 89; k += 2) total += V(k);
  EXPECT_EQ(V(90), total);
  EXPECT_EQ(V(95), total);  // no wages: nothing of it is set aside
  EXPECT_EQ(Summary(84), total);

  // One part per column and period, in the order computed.
  ASSERT_EQ(PenaltyPartCount(), 10);
  const PenaltyPart& first = PenaltyParts()[0];
  EXPECT_EQ(first.period, 0);
  EXPECT_EQ(first.column, 0);
  EXPECT_EQ(first.days, 168);
  EXPECT_EQ(first.penalty, 41);
  EXPECT_EQ(first.shown, 0);
  const PenaltyPart& last = PenaltyParts()[9];
  EXPECT_EQ(last.period, 2);
  EXPECT_EQ(last.column, 3);
  EXPECT_EQ(last.days, 91);
}

TEST_F(F2210Test, PaymentsByDate) {
  struct Case {
    const char* date;
    int column;  // -1: counted nowhere
  } cases[] = {
      {"04/15/87", 0}, {"04/16/87", 1},  {"06/15/87", 1},  {"06/16/87", 2},  {"09/15/87", 2},
      {"01/15/88", 3}, {"01/16/88", -1}, {"05/01/88", -1}, {"        ", -1},
  };
  for (const Case& c : cases) {
    Return(5000);
    Payment(3, c.date, 600);
    Form2210(kEventCalc);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(V(35 + j), j == c.column ? 600 : 0) << c.date << j;
  }
}

TEST_F(F2210Test, PaymentsEndTheirUnderpayment) {
  // Column 1 short by 1,000; 400 paid on 05/15/87, 600 on 10/30/87.
  Return(5000);
  Payment(0, "10/30/87", 600);
  Payment(1, "05/15/87", 400);
  Form2210(kEventCalc);
  EXPECT_EQ(Days(0, 0), 168);        // the rest to the end of the period
  EXPECT_EQ(Penalty(0, 0), 3 + 25);  // 30 days on 400 and 168 on 600
  EXPECT_EQ(Days(0, 1), 30);         // 09/30 to 10/30 on the 600 left
  EXPECT_EQ(Penalty(0, 1), 5);
  EXPECT_EQ(Penalty(0, 2), 0);
  EXPECT_EQ(PenaltyParts()[0].days, 30);
  EXPECT_EQ(PenaltyParts()[0].penalty, 3);  // 30 x 9% x 400 / 365 = 2.96
  // A payment dated after 04/15/88 or without a date pays nothing.
  Return(5000);
  Payment(0, "04/16/88", 1000);
  Payment(1, "        ", 1000);
  Form2210(kEventCalc);
  EXPECT_EQ(Days(0, 2), 106);
  EXPECT_EQ(Penalty(0, 2), 32);
}

// Withholding only, short every quarter: the part of the 06/15/87
// withholding left after it paid column 1's underpayment is in column 2's
// line 19 already, so column 2's underpayment runs on to the 09/15/87
// withholding instead of being paid the day it falls due.
TEST_F(F2210Test, AColumnsOwnPaymentsDoNotPayItsUnderpayment) {
  Return(8000, 4000);
  Form2210(kEventCalc);
  ASSERT_GT(V(61), 1000);     // column 2 short by more than one withholding part
  EXPECT_EQ(Days(0, 0), 61);  // column 1: paid by the 06/15/87 withholding
  bool column2Paid = false;
  for (int k = 0; k < PenaltyPartCount(); ++k) {
    const PenaltyPart& part = PenaltyParts()[k];
    if (part.column == 1 && part.period == 0 && part.days == 92) column2Paid = true;
  }
  EXPECT_TRUE(column2Paid) << "column 2's underpayment is paid on 09/15/87";
  EXPECT_EQ(Days(1, 0), 107);  // the rest of it to 09/30/87
  EXPECT_GT(Penalty(1, 0), 0);
}

TEST_F(F2210Test, WithholdingSplitAndRatio) {
  Return(9000, 1001);
  Form2210(kEventCalc);
  EXPECT_EQ(V(96), 250);
  EXPECT_EQ(V(97), 250);
  EXPECT_EQ(V(98), 250);
  EXPECT_EQ(V(99), 251);
  EXPECT_EQ(V(52), 250);  // line 19 of column 1

  struct Case {
    int32_t wagesT, wagesS, agi, ratio;
  } cases[] = {
      {20000, 5000, 50000, 5000},
      {30000, 30000, 50000, 10000},  // above 1
      {10000, 0, -5000, 0},          // negative
      {0, 0, 50000, 0},
      {1, 0, 3, 5000},  // 0.3333 plus the rounding addend of 5,000 every time
  };
  for (const Case& c : cases) {
    Return(9000);
    Summary(2) = c.wagesT;
    Summary(3) = c.wagesS;
    Summary(26) = c.agi;
    V(109) = 10;
    Form2210(kEventCalc);
    EXPECT_EQ(V(91), c.wagesT + c.wagesS);
    EXPECT_EQ(V(93), c.ratio) << c.agi;
    EXPECT_EQ(V(94), (V(90) * c.ratio + 5000) / 10000);
    EXPECT_EQ(V(95), V(90) - V(94));
    EXPECT_EQ(V(69), std::max(V(95) - 10, 0));  // less the amount waived
    EXPECT_EQ(Summary(84), V(69));
  }
}

TEST_F(F2210Test, Message11WhenNotOnFile) {
  Return(5000, 0, false);
  EXPECT_EQ(PassCalc(Form2210), Codes{11});
  EXPECT_GT(V(95), 0);
  EXPECT_EQ(Summary(84), 0);
  Return(5000, 0, true);
  EXPECT_EQ(PassCalc(Form2210), Codes{});
  EXPECT_GT(Summary(84), 0);
  Return(5000, 4600, false);  // below 500: no penalty to speak of
  EXPECT_EQ(PassCalc(Form2210), Codes{});
}

TEST_F(F2210Test, DebugTrace) {
  char dir[] = "/tmp/rt2210-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir), 0);
  SetDebugLevel(1);
  OpenDebugLogFile();
  Return(5000);
  Payment(0, "05/15/87", 400);
  Form2210(kEventCalc);
  CloseDebugLogWith("");
  SetDebugLevel(0);
  std::ifstream in("debug.log");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("2210 Penalties:\n"
                           "  per=0, col=0, days= 30, pct= 90, amt=   400, ans=     3\n"
                           "  per=0, col=0, days=168, pct= 90, amt=   600, ans=    25\n"),
            std::string::npos)
      << log.str();
  ASSERT_EQ(chdir(cwd), 0);
  std::remove((std::string(dir) + "/debug.log").c_str());
  rmdir(dir);
}

TEST_F(F2210Test, DateFieldsOnThePaymentsScreen) {
  EXPECT_EQ(Form2210(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 2210");
}

}  // namespace
