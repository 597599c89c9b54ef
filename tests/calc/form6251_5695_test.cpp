// Form 6251 (the exemption and its phase-out by filing status, the medical
// limit, the net operating loss limit, messages 7 and 19, the present bit)
// and Form 5695 (the carryforward limited by the tax and the tentative
// minimum tax, message 9).
#include <string>
#include <vector>

#include "core/calc/form1040.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using Codes = std::vector<int>;

class F6251Test : public WorksheetTest {
 protected:
  void Present() { rec.changed = 1; }
};

TEST_F(F6251Test, ExemptionPhaseOutByFilingStatus) {
  struct Case {
    int filing;
    int32_t amti;
    int32_t exemption, phaseOut, allowed, tentative;
  } cases[] = {
      {1, 150000, 30000, 112500, 20625, 27169},  // 30,000 - 25% of 37,500
      {1, 112500, 30000, 112500, 30000, 17325},
      {1, 232500, 30000, 112500, 0, 48825},  // phased out entirely
      {2, 154000, 40000, 150000, 39000, 24150},
      {3, 79000, 20000, 75000, 19000, 12600},
      {4, 116500, 30000, 112500, 29000, 18375},
      {5, 154000, 40000, 150000, 39000, 24150},
      {1, 20000, 30000, 112500, 30000, 0},  // below the exemption
  };
  for (const Case& c : cases) {
    Fresh();
    Present();
    Summary(0) = c.filing;
    Summary(29) = c.amti;
    Form6251(kEventCalc);
    const std::string what = std::to_string(c.filing) + "/" + std::to_string(c.amti);
    EXPECT_EQ(V(41), c.amti) << what;
    EXPECT_EQ(V(42), c.exemption) << what;
    EXPECT_EQ(V(43), c.phaseOut) << what;
    EXPECT_EQ(V(46), c.allowed) << what;
    EXPECT_EQ(V(48), c.tentative) << what;
    EXPECT_EQ(Summary(95), c.tentative) << what;
  }
}

TEST_F(F6251Test, IncomeAdjustmentsAndTax) {
  Present();
  TpText(kTpItemizing) = 'Y';
  Summary(29) = -5000;  // taxable income below zero
  V(2) = -12000;        // the loss deduction entered negative
  Summary(26) = 40000;  // 2.5% of AGI: 1,000
  Summary(43) = 1500;
  Summary(42) = 700;
  Summary(40) = 3000;
  Summary(41) = 4000;
  V(10) = 200;   // line 4f
  V(22) = 300;   // line 4r
  V(23) = 9999;  // not a line
  V(26) = 50;
  V(31) = 2500;  // private activity bonds
  V(34) = 450;
  V(39) = 20000;  // more than 90% of line 6
  Summary(30) = 1500;
  Summary(32) = 100;
  V(49) = 200;
  Form6251(kEventCalc);
  EXPECT_EQ(V(1), -5000);
  EXPECT_EQ(V(2), 12000);
  EXPECT_EQ(Summary(93), 12000);
  EXPECT_EQ(V(3), 7000);
  EXPECT_EQ(V(6), 1000);
  EXPECT_EQ(V(7), 700);
  EXPECT_EQ(V(8), 3000);
  EXPECT_EQ(V(9), 4000);
  EXPECT_EQ(V(24), 1000 + 700 + 3000 + 4000 + 500);
  EXPECT_EQ(V(36), 3000);
  EXPECT_EQ(Summary(94), 2500);
  EXPECT_EQ(V(38), 7000 + 9200 + 3000);
  EXPECT_EQ(V(40), 17280);  // 90% of 19,200
  EXPECT_EQ(V(41), 1920);
  EXPECT_EQ(V(48), 0);
  EXPECT_EQ(V(50), -200);
  EXPECT_EQ(V(51), 1400);
  EXPECT_EQ(V(53), 0);
  EXPECT_EQ(Summary(96), 0);
}

TEST_F(F6251Test, StandardDeductionWithScheduleAOnFile) {
  struct Case {
    bool present;
    int32_t itemized;
    Codes codes;
  } cases[] = {
      {true, 5000, {19}},
      {true, 0, {}},
      {false, 5000, {}},  // not on file: its lines are nobody's business
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.present) Present();
    TpText(kTpItemizing) = 'N';
    Summary(28) = 3760;
    Summary(44) = c.itemized;
    Summary(43) = 900;
    Summary(40) = 800;
    Summary(41) = 700;
    Summary(42) = 600;
    for (int k = 6; k <= 9; ++k) V(k) = 55;  // left from an earlier itemized return
    EXPECT_EQ(PassCalc(Form6251), c.codes);
    EXPECT_EQ(V(5), 3760);
    for (int k = 6; k <= 9; ++k) EXPECT_EQ(V(k), 0) << k;
  }
}

TEST_F(F6251Test, NotOnFileTaxIsNotUsedButNoted) {
  struct Case {
    bool present;
    int32_t regularTax;
    int32_t amt;
    Codes codes;
    bool bit;
  } cases[] = {
      {true, 20000, 7169, {}, true},
      {false, 20000, 0, {7}, false},
      {false, 30000, 0, {}, false},  // the minimum tax is below the regular tax
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.present) Present();
    Summary(45) = c.present ? 0 : static_cast<int32_t>(kPresentForm6251);
    Summary(29) = 150000;
    Summary(30) = c.regularTax;
    Summary(96) = 123;
    EXPECT_EQ(PassCalc(Form6251), c.codes);
    EXPECT_EQ(Summary(96), c.amt);
    EXPECT_EQ(FormPresent(kPresentForm6251), c.bit);
  }
}

TEST_F(F6251Test, EraseTitle) {
  EXPECT_EQ(Form6251(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 6251");
}

class F5695Test : public WorksheetTest {};

TEST_F(F5695Test, CarryforwardLimitedByTaxAndMinimumTax) {
  struct Case {
    int32_t carry, tax, careCredit, elderly, tentative;
    int32_t line4, line6, credit;
  } cases[] = {
      {4000, 5000, 500, 300, 1000, 4200, 3200, 3200},
      {1000, 5000, 500, 300, 1000, 4200, 3200, 1000},
      {4000, 700, 500, 300, 0, 0, 0, 0},     // credits above the tax
      {4000, 5000, 0, 0, 6000, 5000, 0, 0},  // minimum tax above the tax
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(45) = static_cast<int32_t>(kPresentForm6251);
    V(0) = c.carry;
    Summary(31) = c.tax;
    Summary(86) = c.careCredit;
    Summary(70) = c.elderly;
    Summary(95) = c.tentative;
    Form5695(kEventCalc);
    EXPECT_EQ(V(1), c.tax);
    EXPECT_EQ(V(2), c.careCredit + c.elderly);
    EXPECT_EQ(V(3), c.line4);
    EXPECT_EQ(V(4), c.tentative);
    EXPECT_EQ(V(5), c.line6);
    EXPECT_EQ(V(9), c.credit);
    EXPECT_EQ(Summary(92), c.credit);
  }
}

TEST_F(F5695Test, Message9WithoutForm6251) {
  struct Case {
    bool present;
    bool has6251;
    int32_t carry;
    Codes codes;
  } cases[] = {
      {true, false, 0, {9}},  // even with nothing carried forward
      {true, false, 2000, {9}},
      {true, true, 2000, {}},
      {false, false, 0, {}},
  };
  for (const Case& c : cases) {
    Fresh();
    rec.exists = c.present ? 1 : 0;
    Summary(45) = c.has6251 ? static_cast<int32_t>(kPresentForm6251) : 0;
    V(0) = c.carry;
    Summary(31) = 5000;
    EXPECT_EQ(PassCalc(Form5695), c.codes);
  }
}

}  // namespace
