// The front page of Form 1040: every income line taken from its schedule or
// worksheet, the totals of lines 6e, 22, 29 and 30 and what the page posts
// to the summary area.
#include "core/calc/forms_present.h"
#include "tests/calc/form1040_fixture.h"

namespace {

using Form1040FrontTest = Form1040Page;

// Distinct amounts in every source, so that a line reading the wrong value
// or a total missing one shows.
TEST_F(Form1040FrontTest, LinesAndTotals) {
  SetText(0, "YN");  // 6a yourself; 6b spouse not checked
  // Dependents on 6c.
  V(52) = 2;
  V(53) = 1;
  V(54) = 1;
  V(55) = 3;
  // Income: wages, interest, dividends, Schedule C, Schedule D absent with
  // capital gain distributions typed, pensions, Schedule E, Schedule F,
  // social security, other income; and the lines typed on the page.
  Summary(2) = 30000;
  Summary(3) = 12000;
  Summary(46) = 700;
  Summary(47) = 90000;
  Summary(48) = 400;
  Summary(123) = 5000;
  Summary(124) = -2000;
  Summary(45) = 0;
  V(16) = 300;
  Summary(100) = 8000;
  Summary(101) = 6000;
  Summary(65) = 2500;
  Summary(180) = -600;
  Summary(181) = 100;
  Summary(102) = 7000;
  Summary(103) = 1500;
  Summary(15) = 50;
  V(4) = 11;
  V(5) = 1200;
  V(8) = -40;
  V(12) = 900;
  // Adjustments: Form 2106, IRA, health insurance, Keogh, lines 27 to 29.
  Summary(78) = 150;
  Summary(79) = 250;
  Summary(104) = 2000;
  Summary(105) = 1500;
  V(25) = 60;
  V(40) = 3000;
  V(41) = 700;
  V(27) = 25;
  V(28) = 4000;
  V(29) = 5;

  EXPECT_EQ(Form1040Front(kEventCalc), 1);

  EXPECT_EQ(V(51), 1);
  EXPECT_EQ(V(59), 8);
  EXPECT_EQ(Summary(20), 8);
  EXPECT_EQ(V(1), 42000);  // line 7
  EXPECT_EQ(V(2), 700);
  EXPECT_EQ(V(17), 90000);  // line 9, not part of the total
  EXPECT_EQ(V(3), 400);
  EXPECT_EQ(V(6), 3000);  // line 13
  EXPECT_EQ(V(7), 300);   // line 14: the distributions
  EXPECT_EQ(V(18), 8000);
  EXPECT_EQ(V(9), 6000);
  EXPECT_EQ(V(10), 2500);
  EXPECT_EQ(V(11), -500);  // line 18
  EXPECT_EQ(V(19), 7000);
  EXPECT_EQ(V(13), 1500);
  EXPECT_EQ(V(14), 50);
  // Line 22: 42,000 + 700 + 400 + 11 + 1,200 + 3,000 + 300 - 40 + 6,000
  // + 2,500 - 500 + 900 + 1,500 + 50.
  EXPECT_EQ(V(20), 58021);
  EXPECT_EQ(Summary(22), 58021);
  EXPECT_EQ(Summary(18), 11 + 1200 - 40 + 900);
  EXPECT_EQ(Summary(34), 300);

  EXPECT_EQ(V(22), 400);  // line 23
  EXPECT_EQ(V(23), 2000);
  EXPECT_EQ(V(24), 1500);
  EXPECT_EQ(V(26), 3700);  // line 26
  EXPECT_EQ(Summary(23), 3000);
  EXPECT_EQ(Summary(24), 700);
  EXPECT_EQ(Summary(33), 25);
  EXPECT_EQ(V(30), 400 + 2000 + 1500 + 60 + 3700 + 25 + 4000 + 5);  // line 29
  EXPECT_EQ(Summary(19), 60 + 25 + 4000 + 5);
  EXPECT_EQ(V(31), 58021 - 11690);  // line 30
  EXPECT_EQ(Summary(26), 58021 - 11690);
}

// Line 14 comes from Schedule D whenever one of its pages is on file;
// otherwise it shows the distributions typed here, marked "CGD ".
TEST_F(Form1040FrontTest, CapitalGainLine) {
  struct Case {
    uint32_t present;
    int32_t schedD, distributions, want;
    const char* mark;
  } cases[] = {
      {0, 0, 300, 300, "CGD "},
      {0, 999, 0, 0, "    "},
      {kPresentSchedDShort, 1200, 300, 1200, "    "},
      {kPresentSchedDLong, -3000, 300, -3000, "    "},
      {kPresentSchedDBack, 0, 300, 0, "    "},
      {1u << 7, 1200, 300, 300, "CGD "},  // another form's bit
  };
  for (const Case& c : cases) {
    SetText(30, "XXXX");
    Summary(45) = static_cast<int32_t>(c.present);
    Summary(57) = c.schedD;
    V(16) = c.distributions;
    Form1040Front(kEventCalc);
    EXPECT_EQ(V(7), c.want) << "bits " << c.present;
    EXPECT_EQ(Text(30, 4), c.mark) << "bits " << c.present;
    EXPECT_EQ(Summary(34), c.distributions);
  }
}

// Benefits show on line 20a only when part of them is taxable; the line 21
// description is the one the other-income worksheet left in the taxpayer
// record.
TEST_F(Form1040FrontTest, SocialSecurityAndOtherIncomeText) {
  Summary(102) = 7000;
  Summary(103) = 0;
  std::memcpy(TaxpayerRec().text.data() + kTpOtherIncomeText, "PRIZES               ", 21);
  Form1040Front(kEventCalc);
  EXPECT_EQ(V(19), 0);
  EXPECT_EQ(V(13), 0);
  EXPECT_EQ(Text(35, 21), "PRIZES               ");
  EXPECT_EQ(page.text[34], ' ');
  EXPECT_EQ(page.text[56], ' ');

  Summary(103) = 1;
  Form1040Front(kEventCalc);
  EXPECT_EQ(V(19), 7000);
}

// A second calculation with nothing changed gives the same page: no line
// adds into itself.
TEST_F(Form1040FrontTest, RecalculationIsStable) {
  SetText(0, "YY");
  V(52) = 1;
  Summary(2) = 1000;
  V(4) = 10;
  V(28) = 300;
  Form1040Front(kEventCalc);
  const std::vector<int32_t> first = page.num;
  Form1040Front(kEventCalc);
  EXPECT_EQ(page.num, first);
  EXPECT_EQ(V(59), 3);
  EXPECT_EQ(V(31), 1010 - 300);
}

TEST_F(Form1040FrontTest, EventsAndEraseTitles) {
  EXPECT_EQ(Form1040Front(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE FRONT PAGE OF 1040");
  EXPECT_EQ(Form1040Back(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE BACK PAGE OF 1040");
  // Every other event is answered 1 and computes nothing.
  Summary(2) = 500;
  for (uint16_t e : {kEventSelect, kEventLoaded, kEventCheckField, kEventCheckSave, kEventShowField,
                     kEventSaved}) {
    EXPECT_EQ(Form1040Front(e), 1) << e;
    EXPECT_EQ(Form1040Back(e), 1) << e;
  }
  EXPECT_EQ(V(1), 0);
}

}  // namespace
