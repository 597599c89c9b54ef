// Schedules C and D in the calculation pass, with the real modules of the
// schedules and of Form 1040: the businesses the first pass visits and the
// spouse message, the records the pass forces or creates, message 4, the
// loss limit and the alternative tax as Form 1040 sees them, and the
// Schedule D bits.
#include "core/calc/form1040.h"
#include "core/calc/forms_present.h"
#include "core/calc/sched_c.h"
#include "core/calc/sched_d.h"
#include "core/calc/tax_rate.h"
#include "tests/calc/pass_fixture.h"

namespace {

class SchedCdPassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    OverrideModule("C010", ScheduleC);
    OverrideModule("D010", SchedDShortTerm);
    OverrideModule("D020", SchedDLongTerm);
    OverrideModule("D030", SchedDBack);
    OverrideModule("1040A", Form1040Front);
    OverrideModule("1040B", Form1040Back);
  }
  std::vector<int32_t> CalcCodes() {
    RecBuf rb = Load("CALC");
    std::vector<int32_t> codes;
    for (int32_t v : rb.num) {
      if (v == 0) break;
      codes.push_back(v);
    }
    return codes;
  }
  bool Has(int code) {
    std::vector<int32_t> c = CalcCodes();
    return std::find(c.begin(), c.end(), code) != c.end();
  }
  int32_t Line(const char* id, int k) { return Load(id).num[k]; }
};

TEST_F(SchedCdPassTest, FirstPassCalculatesEveryBusinessForLine13) {
  NewReturn(1, 1);
  Store("C010 A", {{5, 9000}, {15, 1000}}, "AT");
  Store("C010 B", {{5, 700}}, "BS");
  CalcPass(0);
  EXPECT_EQ(Summary(123), 8000);
  EXPECT_EQ(Summary(124), 700);
  EXPECT_EQ(Summary(121), 9000);
  EXPECT_EQ(Summary(122), 700);
  EXPECT_EQ(Line("C010 A", 54), 8000);  // computed lines written back
  EXPECT_EQ(Line("1040A", 6), 8700);    // line 13
  EXPECT_TRUE(Has(13));                 // the spouse's business on a single return

  // Later passes leave the businesses to data entry.
  Store("C010 A", {{5, 19000}}, "AT");
  CalcPass(0);
  EXPECT_EQ(Summary(123), 8000);
  EXPECT_EQ(Line("C010 A", 54), 8000);
}

TEST_F(SchedCdPassTest, NoSpouseMessageOnAJointReturn) {
  NewReturn(1, 2);
  Store("C010 A", {{5, 700}}, "AS");
  CalcPass(0);
  EXPECT_EQ(Summary(124), 700);
  EXPECT_FALSE(Has(13));
}

TEST_F(SchedCdPassTest, Form2119GainCreatesTheShortTermPage) {
  NewReturn(1, 1);
  Summary(82) = 4000;  // as Form 2119 left it
  CalcPass(0);
  int found = 0;
  RecBuf d010 = Load("D010", &found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(d010.num[55], 4000);
  EXPECT_EQ(d010.num[64], 4000);
  EXPECT_FALSE(OnFile("D020"));
  EXPECT_TRUE(OnFile("D030"));  // forced: summary 57 is not 0
  EXPECT_EQ(Line("D030", 1), 4000);
  EXPECT_EQ(Line("1040A", 7), 4000);  // line 14
}

TEST_F(SchedCdPassTest, Message4WhenLine1DiffersFromLines2bAnd9b) {
  struct Case {
    int32_t line1;
    bool message;
  };
  for (const Case& c : {Case{5000, true}, Case{4000, false}}) {
    NewReturn(1, 1);
    Store("D010", {{0, c.line1}, {1, 3000}, {11, 2500}});
    Store("D020", {{1, 1000}, {11, 400}});
    CalcPass(0);
    EXPECT_EQ(Has(4), c.message) << c.line1;
    EXPECT_EQ(Line("1040A", 7), 1100) << c.line1;
  }
}

TEST_F(SchedCdPassTest, LossLimitReachesLine14) {
  struct Case {
    int filing;
    int32_t line14;
  };
  for (const Case& c : {Case{1, -3000}, Case{3, -1500}}) {
    NewReturn(1, c.filing);
    Store("D010", {{1, 1000}, {11, 11000}});
    CalcPass(0);
    EXPECT_EQ(Summary(57), c.line14) << c.filing;
    EXPECT_EQ(Line("1040A", 7), c.line14) << c.filing;
    EXPECT_EQ(Line("D030", 2), c.line14) << c.filing;
    EXPECT_EQ(Line("D030", 24), 10000 + c.line14) << c.filing;  // short-term carryover
  }
}

// The back page of Schedule D runs again after Form 1040's back page, so the
// alternative tax is figured on the final taxable income, and line 38 of
// Form 1040 is the schedule's tax.
TEST_F(SchedCdPassTest, AlternativeTaxOnTheFinalTaxableIncome) {
  NewReturn(1, 1);
  Summary(2) = 40000;  // wages, as the W-2 worksheet left them
  Store("D020", {{1, 30000}, {11, 20000}});
  CalcPass(0);
  const RecBuf d030 = Load("D030");
  const RecBuf back = Load("1040B");
  EXPECT_EQ(d030.num[10], Summary(29));
  EXPECT_GT(Summary(29), 27000);
  EXPECT_EQ(d030.num[11], 10000);
  EXPECT_EQ(d030.num[18], Tax(Summary(29) - 10000, 1) + 2800);
  EXPECT_EQ(Summary(58), d030.num[18]);
  EXPECT_EQ(back.num[8], d030.num[18]);  // the tax from Schedule D
  EXPECT_EQ(back.num[7], 0);             // not the table tax
}

// Capital gain distributions without a long-term page: on Form 1040 with
// the mark when the return has no Schedule D, through a long-term page
// written for them when it has another page.
TEST_F(SchedCdPassTest, CapitalGainDistributionsWithAndWithoutAPartIIRecord) {
  struct Case {
    bool shortTermPage;
    int32_t line14;
    bool longTermPage;
  };
  for (const Case& c : {Case{false, 1200, false}, Case{true, 1700, true}}) {
    NewReturn(1, 1);
    Store("1040A", {{16, 1200}});
    Summary(34) = 1200;  // posted when the front page was keyed
    if (c.shortTermPage) Store("D010", {{1, 600}, {11, 100}});
    CalcPass(0);
    EXPECT_EQ(Line("1040A", 7), c.line14) << c.shortTermPage;
    EXPECT_EQ(std::string(Load("1040A").text.data() + 30, 4), c.shortTermPage ? "    " : "CGD ");
    EXPECT_EQ(OnFile("D020"), c.longTermPage);
    if (c.longTermPage) {
      EXPECT_EQ(Line("D020", 58), 1200);
    }
  }
}

// The bit of the back page follows the back page's record, not whatever
// record the work buffer holds when the pass runs it (Schedule A's at the
// second run).
TEST_F(SchedCdPassTest, BackPageBitFollowsTheBackPageRecord) {
  NewReturn(1, 1);
  Store("A010", {{1, 500}});
  CalcPass(0);
  EXPECT_FALSE(FormPresent(kPresentSchedDBack));
  EXPECT_FALSE(OnFile("D030"));

  NewReturn(2, 1);
  Store("D030", {{40, 250}});  // bartering income only
  CalcPass(0);
  EXPECT_TRUE(FormPresent(kPresentSchedDBack));
  EXPECT_EQ(Line("D030", 46), 250);
}

}  // namespace
