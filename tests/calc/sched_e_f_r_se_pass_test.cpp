// Schedules E, F, R and SE in the calculation pass: the first pass
// recomputes every property and farm and later passes leave them to data
// entry; Schedule SE is visited per person after the farms, written only
// with earnings to tax, and reported for a spouse on a return that is not
// joint; Schedule R takes the adjusted gross income and warns when Form
// 6251 is missing.
#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/pass_fixture.h"

namespace {

class SchedPassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    OverrideModule("E010", SchedERental);
    OverrideModule("F010", SchedF);
    OverrideModule("S010", SchedSE);
    OverrideModule("R010", SchedR);
  }
  std::vector<int> Messages() {
    return std::vector<int>(CalcMessageCodes(), CalcMessageCodes() + CalcMessageCount());
  }
};

TEST_F(SchedPassTest, FirstPassRecomputesPropertiesAndFarms) {
  NewReturn(1, 1);
  Store("E010 A", {{1, 3000}}, "A");
  Store("E010 B", {{1, 1000}, {3, 2000}}, "B");
  Store("E010 D", {{1, 500}}, "D");
  Store("F010 C", {{2, 9000}, {21, 1000}}, "CT");
  CalcPass(0);

  EXPECT_EQ(Load("E010 A").num[30], 3000);
  EXPECT_EQ(Load("E010 B").num[30], -1000);
  EXPECT_EQ(Summary(60), 3500);
  EXPECT_EQ(Summary(61), -1000);
  EXPECT_EQ(Summary(65), 2500);
  EXPECT_EQ(static_cast<uint32_t>(Summary(59)), 0b1011u);
  EXPECT_EQ(Load("F010 C").num[53], 8000);
  EXPECT_EQ(Summary(180), 8000);

  // Schedule SE runs after the farms: the taxpayer's farm profit is taxed.
  RecBuf se = Load("S010 T");
  EXPECT_TRUE(se.exists);
  EXPECT_EQ(se.num[1], 8000);
  EXPECT_EQ(se.num[33], 984);
  EXPECT_EQ(Summary(74), 984);
  EXPECT_FALSE(OnFile("S010 S"));

  // A later pass leaves the properties to data entry.
  Store("E010 A", {{1, 4000}}, "A");
  CalcPass(0);
  EXPECT_EQ(Load("E010 A").num[30], 3000);
  EXPECT_EQ(Summary(234), 3000);
}

TEST_F(SchedPassTest, NoScheduleRecordsVisitNothing) {
  NewReturn(2, 2);
  CalcPass(0);
  for (const char* id : {"S010 T", "S010 S", "R010"}) EXPECT_FALSE(OnFile(id)) << id;
  EXPECT_EQ(Summary(65), 0);
  EXPECT_EQ(Summary(74), 0);
  EXPECT_EQ(Summary(70), 0);
}

// Earnings under 400 leave no Schedule SE record; a stored one whose tax
// vanished is kept with a zero tax.
TEST_F(SchedPassTest, SelfEmploymentRecordOnlyWithEarningsToTax) {
  NewReturn(3, 2);
  Summary(123) = 399;  // the taxpayer's Schedule C profit
  Summary(124) = 20000;
  CalcPass(0);
  EXPECT_FALSE(OnFile("S010 T"));
  EXPECT_EQ(Load("S010 S").num[33], 2460);
  EXPECT_EQ(Summary(75), 2460);
  EXPECT_TRUE(Messages().empty());

  Summary(124) = 0;
  CalcPass(0);
  EXPECT_TRUE(OnFile("S010 S"));
  EXPECT_EQ(Load("S010 S").num[33], 0);
  EXPECT_EQ(Summary(75), 0);
}

TEST_F(SchedPassTest, SpouseScheduleOnASingleReturn) {
  NewReturn(4, 1);
  Summary(124) = 5000;
  CalcPass(0);
  EXPECT_TRUE(OnFile("S010 S"));
  EXPECT_EQ(Messages(), std::vector<int>({15, 13}));
}

TEST_F(SchedPassTest, ChurchWagesAloneMakeTheRecord) {
  NewReturn(5, 1);
  Summary(2) = 150;
  Summary(4) = 150;
  Summary(123) = -5000;
  CalcPass(0);
  EXPECT_EQ(Load("S010 T").num[33], 18);
  EXPECT_EQ(Summary(74), 18);
}

TEST_F(SchedPassTest, ScheduleRCreditAndMessage) {
  NewReturn(6, 1);
  Summary(26) = 12000;
  Store("R010", {{1, 1}});
  CalcPass(0);
  EXPECT_EQ(Load("R010").num[16], 413);
  EXPECT_EQ(Summary(70), 413);
  EXPECT_TRUE(Messages().empty());

  // With Schedule E on the return and no Form 6251.
  Store("E010 A", {{1, 100}}, "A");
  TaxpayerRec().text[415] = ' ';  // the first pass again: properties recomputed
  CalcPass(0);
  EXPECT_EQ(Summary(65), 100);
  EXPECT_EQ(Load("R010").text[5], 'Y');
  EXPECT_EQ(Messages(), std::vector<int>({10}));
}

// A second pass without changes writes only the forced records: Schedule
// SE of a person with a tax among them.
TEST_F(SchedPassTest, SecondPassWritesOnlyForcedRecords) {
  NewReturn(7, 1);
  Summary(26) = 9000;
  Store("E010 A", {{1, 3000}}, "A");
  Store("F010 B", {{2, 9000}}, "BT");
  Store("R010", {{1, 1}});
  Store("S010 T", {{4, 100}}, "T");
  CalcPass(0);
  CalcPass(0);
  std::vector<std::string> written = LastCalcPassStats().written;
  EXPECT_EQ(written, std::vector<std::string>({"S010 T", "1040A", "1040B", "W080", "CALC"}));
}

}  // namespace
