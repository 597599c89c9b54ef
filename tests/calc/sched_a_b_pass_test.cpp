// Schedules A and B in the calculation pass, with the real modules of every
// form: Schedule A is visited after the Form 1040 front page and so floors
// on this pass's adjusted gross income, and its total reaches line 33a;
// Part II of Schedule B is visited before the front page and its dividends
// reach line 10 only when the record is on file; Part I is never visited,
// so its interest is what data entry last posted.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/calc/pass_fixture.h"

namespace {

class ScheduleABPassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    ClearModuleOverrides();  // every form's own module
  }
  bool Written(const char* id) {
    const std::vector<std::string>& w = LastCalcPassStats().written;
    return std::find(w.begin(), w.end(), id) != w.end();
  }
};

TEST_F(ScheduleABPassTest, ItemizedDeductionsFromThisPassIncomeReachLine33a) {
  struct Case {
    const char* what;
    int32_t wagesCents, stateTaxCents, alimonyPaid;
    int32_t line3, line4, line5, line23, total;
  } cases[] = {
      // AGI 40,000: 7.5% is 3,000, 2% is 800.
      {"income", 4000000, 250000, 0, 3000, 1000, 2500, 800, 1000 + 4500 + 650 + 0},
      // AGI -5,000: no floor at all.
      {"negative income", 0, 0, 5000, 0, 4000, 0, 0, 4000 + 2000 + 650 + 90},
  };
  int32_t ref = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewReturn(++ref, 1);
    Store("W010", {{0, c.wagesCents}, {45, c.stateTaxCents}}, "T");
    Store("1040A", {{28, c.alimonyPaid}});
    // Medical 4,000, real estate tax 2,000, personal interest 1,000, other
    // expenses 90; lines 3, 4 and 26 as stored are out of date.
    Store("A010", {{1, 4000}, {9, 2000}, {18, 1000}, {38, 90}, {6, 1}, {7, 1}, {50, 1}});
    CalcPass(0);

    RecBuf a = Load("A010");
    EXPECT_EQ(a.num[6], c.line3);
    EXPECT_EQ(a.num[7], c.line4);
    EXPECT_EQ(a.num[60], c.line5);
    EXPECT_EQ(a.num[19], 650);
    EXPECT_EQ(a.num[40], c.line23);
    EXPECT_EQ(a.num[50], c.total);
    EXPECT_EQ(Summary(44), c.total);
    EXPECT_EQ(Load("1040B").num[2], c.total) << "line 33a";
    EXPECT_EQ(TaxpayerRec().text[425], 'Y');

    // Up to date now: a second pass leaves A010 as it is.
    CalcPass(0);
    EXPECT_FALSE(Written("A010"));
  }
}

TEST_F(ScheduleABPassTest, InterestAsPostedAndDividendsOfThePartIIRecord) {
  NewReturn(310, 1);
  // Part I keyed at data entry: 500 received, 200 of it tax-exempt, posted
  // then. Its stored totals are left stale here to show the pass never
  // recomputes or rewrites it.
  Store("B010", {{1, 300}, {2, 200}, {22, 200}});
  Summary(46) = 300;
  Summary(47) = 200;
  // Part II: 1,000 of dividends, 100 nontaxable; 300 of capital gain
  // distributions typed on the Form 1040 income screen.
  Store("B020", {{1, 600}, {2, 400}, {22, 100}});
  Store("1040A", {{16, 300}});
  Summary(34) = 300;
  SaveTaxpayer();
  CalcPass(0);

  EXPECT_FALSE(Written("B010"));
  EXPECT_EQ(Load("B010").num[20], 0);
  EXPECT_TRUE(Written("B020"));
  RecBuf b = Load("B020");
  EXPECT_EQ(b.num[20], 1000);
  EXPECT_EQ(b.num[21], 300);
  EXPECT_EQ(b.num[23], 400);
  EXPECT_EQ(b.num[24], 600);

  RecBuf f = Load("1040A");
  EXPECT_EQ(f.num[2], 300) << "line 8";
  EXPECT_EQ(f.num[17], 200) << "line 9";
  EXPECT_EQ(f.num[3], 600) << "line 10";
  EXPECT_EQ(f.num[7], 300) << "line 14, the distributions without Schedule D";
}

TEST_F(ScheduleABPassTest, WithoutPartIIDistributionsLeaveLine10AtZero) {
  NewReturn(320, 1);
  Store("1040A", {{16, 300}});
  Store("W010", {{0, 4000000}, {45, 250000}}, "T");
  Summary(34) = 300;
  Summary(48) = 999;  // from a Part II since erased
  SaveTaxpayer();
  CalcPass(0);
  EXPECT_EQ(Summary(48), 0);
  RecBuf f = Load("1040A");
  EXPECT_EQ(f.num[3], 0) << "line 10";
  EXPECT_EQ(f.num[7], 300) << "line 14";
  EXPECT_FALSE(OnFile("B020"));
  // Nor is a Schedule A record made up from the state tax withheld.
  EXPECT_FALSE(OnFile("A010"));
}

}  // namespace
