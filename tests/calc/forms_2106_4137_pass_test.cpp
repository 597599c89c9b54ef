// Forms 2106, 2119, 2441 and 4137 in the calculation pass, with the real
// modules of the W-2 worksheet and Form 1040: the tips of Form 4137 reach
// the wages, Form 1040 and the W-2 worksheet (forced onto the file), and
// stay the same pass after pass; the spouse's forms on a return that is
// not joint raise messages 16 and 17; Form 2119 is recomputed only when the
// filing status changed and its gain reaches Schedule D; the Form 2441 credit reaches line 40;
// Forms 2106 and 3903, computed where they are keyed, reach Schedule A.
#include "core/calc/form1040.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_d.h"
#include "core/calc/worksheets.h"
#include "tests/calc/pass_fixture.h"

namespace {

class FormsPassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    OverrideModule("W010", W2Worksheet);
    OverrideModule("1040A", Form1040Front);
    OverrideModule("1040B", Form1040Back);
    OverrideModule("4137A", Form4137);
    OverrideModule("2119A", Form2119);
    OverrideModule("2441A", Form2441);
  }
  std::vector<int32_t> CalcCodes() {
    std::vector<int32_t> codes;
    for (int32_t v : Load("CALC").num) {
      if (v == 0) break;
      codes.push_back(v);
    }
    return codes;
  }
  // Computes record `id` with `module` as the dialogue does when it is
  // keyed, and stores it: the amounts stay in the summary area.
  void Keyed(const char* id, uint16_t (*module)(uint16_t),
             std::initializer_list<std::pair<int, int32_t>> values, const std::string& text) {
    RecBuf rb;
    GetRec(rb, id, 0);
    for (auto [k, v] : values) rb.num[k] = v;
    memcpy(rb.text.data(), text.data(), text.size());
    MakeCurrent(rb);
    module(kEventCalc);
    rb.changed = 1;
    PutRec(rb, 0);
    MakeCurrent(Mod().work);
  }
  // The taxpayer's Form W-2 with `cents` of compensation.
  void StoreWage(int32_t cents) { Store("W010", {{0, cents}}, "T"); }
};

TEST_F(FormsPassTest, TipsReachTheWagesAndForm1040PassAfterPass) {
  NewReturn(1, 1);
  StoreWage(4000000);                 // $40,000.00
  Store("4137AT", {{1, 5000}}, "T");  // all tips unreported
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    CalcPass(0);
    const RecBuf tips = Load("4137AT");
    EXPECT_EQ(tips.num[7], 40000);  // the wages without the tips
    EXPECT_EQ(tips.num[12], 3800);
    EXPECT_EQ(tips.num[15], 272);
    const RecBuf w2 = Load("W010");
    EXPECT_EQ(w2.num[83], 5000);             // line 1c
    EXPECT_EQ(w2.num[86], 45000);            // line 2
    EXPECT_EQ(w2.num[92], 272);              // line 4
    EXPECT_EQ(Load("1040A").num[1], 45000);  // line 7
    EXPECT_EQ(Load("1040B").num[70], 272);   // line 51
  }
}

TEST_F(FormsPassTest, TipsForceTheW2WorksheetOntoTheFile) {
  NewReturn(2, 1);
  Store("4137AT", {{1, 700}, {2, 200}}, "T");
  CalcPass(0);
  int found = 0;
  const RecBuf w2 = Load("W010", &found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(w2.num[83], 500);
  EXPECT_EQ(w2.num[92], 36);  // 7.15% of 500 = 35.75
}

TEST_F(FormsPassTest, SpouseFormsOnAReturnThatIsNotJoint) {
  struct Case {
    const char* name;
    int filing;
    bool spouse4137, spouse2106;
    std::vector<int32_t> codes;
  } cases[] = {
      {"single, spouse's 4137", 1, true, false, {17}},
      {"separate, spouse's 2106", 3, false, true, {16}},
      {"head of household, both", 4, true, true, {17, 16}},
      {"joint, both", 2, true, true, {}},
      {"single, none", 1, false, false, {}},
  };
  int32_t ref = 10;
  for (const Case& c : cases) {
    NewReturn(++ref, c.filing);
    if (c.spouse4137) Store("4137AS", {{1, 300}}, "S");
    // Parking, reimbursed twice over: 200 of excess reimbursements.
    if (c.spouse2106) Keyed("2106AS", Form2106, {{2, 100}, {11, 300}}, "S");
    CalcPass(0);
    EXPECT_EQ(CalcCodes(), c.codes) << c.name;
    if (c.spouse2106) EXPECT_EQ(Load("W010").num[81], 200) << c.name << ": line 1b, spouse";
  }
}

TEST_F(FormsPassTest, Form2119OnlyAfterAChangeOfFilingStatus) {
  NewReturn(3, 1);
  Store("2119A", {{8, 250000}, {11, 100000}}, "    Y");  // elects the exclusion
  CalcPass(0);
  EXPECT_EQ(Summary(83), 25000);
  EXPECT_EQ(Load("2119A").num[13], 125000);

  SetFiling(3);
  CalcPass(0);
  EXPECT_EQ(Summary(83), 87500);
  EXPECT_EQ(Load("2119A").num[13], 62500);

  // The same filing status again: the stored form is left as it is.
  Store("2119A", {{8, 300000}});
  CalcPass(0);
  EXPECT_EQ(Summary(83), 87500);
  EXPECT_EQ(Load("2119A").num[10], 250000);
}

TEST_F(FormsPassTest, Form2119GainOnScheduleD) {
  OverrideModule("D010", SchedDShortTerm);
  OverrideModule("D020", SchedDLongTerm);
  struct Case {
    const char* answers;  // text 10 short-term
    int32_t shortTerm, longTerm;
  } cases[] = {{"          Y", 88000, 0}, {"          N", 0, 88000}};
  int32_t ref = 20;
  for (const Case& c : cases) {
    NewReturn(++ref, 1);
    Store("2119A", {{8, 200000}, {9, 12000}, {11, 100000}}, c.answers);
    CalcPass(0);
    EXPECT_EQ(Load("D010").num[55], c.shortTerm) << c.answers;  // line 3
    EXPECT_EQ(Load("D020").num[55], c.longTerm) << c.answers;   // line 10
  }
}

TEST_F(FormsPassTest, ChildCareCreditOnLine40) {
  NewReturn(4, 1);
  StoreWage(3000000);
  Store("2441A", {{1, 1}, {16, 3000}});
  Summary(123) = 100;  // a Schedule C profit: the worksheet needs Form 6251
  CalcPass(0);
  const RecBuf care = Load("2441A");
  EXPECT_EQ(care.num[9], 20);    // adjusted gross income 30,100
  EXPECT_EQ(care.num[14], 480);  // 20% of 2,400
  EXPECT_EQ(Load("1040B").num[20], 480);
  EXPECT_EQ(CalcCodes(), std::vector<int32_t>{8});
}

TEST_F(FormsPassTest, EmployeeAndMovingExpensesOnScheduleA) {
  OverrideModule("A010", ScheduleA);
  NewReturn(5, 2);
  StoreWage(5000000);
  Keyed("2106AT", Form2106, {{4, 3000}}, "T");     // unreimbursed: line 20
  Keyed("2106AS", Form2106, {{4, 700}}, "S   Y");  // handicapped spouse: line 25
  Keyed("3903A", Form3903, {{5, 2500}}, "");
  Store("A010", {{60, 1}});  // so that the schedule is on file
  CalcPass(0);
  const RecBuf a = Load("A010");
  EXPECT_EQ(a.num[36], 2500);  // line 19
  EXPECT_EQ(a.num[37], 3000);  // line 20
  EXPECT_EQ(a.num[42], 700);   // line 25
  EXPECT_TRUE(CalcCodes().empty());
}

}  // namespace
