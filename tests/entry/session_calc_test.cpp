// The typical road as one scripted session through the main loop on the
// memory screen: a taxpayer added through the main menu, two Forms W-2
// keyed at "W2", the exemption box on Form 1040, "CALC", and the Form 1040
// screens read after it, until "BYE" ends the program.
#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/calc_road.h"
#include "tests/entry/session_fixture.h"
#include "tests/entry/stepped_bios.h"

namespace {

using calc_road::AmountOnLine;
using calc_road::Commas;

struct Road {
  const char* name;
  char filingStatus;
  std::vector<calc_road::W2Form> forms;
};

void PrintTo(const Road& road, std::ostream* os) {
  *os << road.name;
}

const Road kRoads[] = {
    // Single; the withholding exceeds the tax.
    {"SingleWithRefund", '1', calc_road::kTwoEmployers},
    // Head of household; one employer withheld the most FICA there is, so
    // the excess counts as a payment, and the tax exceeds the payments.
    {"HeadOfHouseholdOwing",
     '4',
     {{"GAMMA GAS", "48000.75", "3131.70", "5000.00"},
      {"DELTA DINER", "9999.49", "714.96", "300.00"}}},
};

class CalcSessionTest : public SessionTest, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SetBios(&screen);
  }

  static std::string Keys(const std::vector<std::string>& fields) {
    std::string keys;
    for (const std::string& f : fields) keys += f + "\r";
    return keys;
  }
  std::string ScreenDump() const { return screen.Dump(); }
  // A row of the session's screen, trailing blanks removed.
  std::string Trimmed(int row) const {
    std::string text = screen.RowText(row);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  std::string Amount(const char* line) const { return AmountOnLine(screen.Rows(), line); }
  void ExpectScreen(const char* id) const {
    EXPECT_EQ(screen.RowText(0).substr(0, std::string(id).size() + 1), std::string(id) + " ")
        << ScreenDump();
  }

  SteppedBios screen;
};

TEST_P(CalcSessionTest, WagesThroughTheCalculationToForm1040) {
  const Road& road = GetParam();
  const int status = road.filingStatus - '0';
  const calc_road::Figures x = calc_road::Expected(road.forms, status, 1);

  // The main menu adds taxpayer 123; leaving the menu goes to screen
  // menu 1, where "W2" runs the lookup by number.
  std::string keys = "mm\r1\r123\r";
  keys += Keys({"smith", "JOHN Q SMITH", "123-45-6789", "12 ELM STREET", "", "SPRINGFIELD IL 62701",
                "", "", "JOHN Q SMITH", "CLERK", "", "", std::string(1, road.filingStatus)});
  keys += "<F3>\rw2\r123\r";
  keys += Keys(calc_road::W2Keys(road.forms));
  // F2 stores the worksheet; Form 1040 gets its exemption; then "CALC".
  keys += "<F2><F3>e\ry\r<F2><F3>calc\r";
  screen.SetScript(keys);

  screen.Then(
      "the calculation",
      [&] {
        EXPECT_EQ(screen.RowText(0).substr(0, 42), "TSCALC     COMPLETE TAX RETURN CALCULATION")
            << ScreenDump();
        EXPECT_EQ(screen.RowText(1), std::string(80, '='));
        // No message; then where the return stands.
        EXPECT_EQ(Trimmed(3), "NO MESSAGES") << ScreenDump();
        const std::string result = x.refund > 0 ? "REFUND, FORM 1040 LINE 63 .........."
                                                : "AMOUNT YOU OWE, FORM 1040 LINE 65 ..";
        EXPECT_EQ(Trimmed(5).substr(0, result.size()), result) << ScreenDump();
        EXPECT_EQ(Amount(result.substr(0, 10).c_str()), Commas(x.refund > 0 ? x.refund : x.owed))
            << ScreenDump();
        EXPECT_EQ(Trimmed(7).substr(0, 15), std::string("FILING STATUS ") + road.filingStatus)
            << ScreenDump();
        EXPECT_EQ(screen.RowText(23).substr(57), "SCREEN or \"help\" _____ ");
      },
      "i\r");
  screen.Then(
      "income",
      [&] {
        ExpectScreen("TS1040B");
        EXPECT_EQ(Trimmed(2), "00123  JOHN Q SMITH");
        EXPECT_EQ(Amount(" 7 "), Commas(x.wages)) << ScreenDump();
      },
      "<F3>1040d\r");
  screen.Then(
      "tax computation",
      [&] {
        ExpectScreen("TS1040D");
        EXPECT_EQ(Amount("31 "), Commas(x.wages)) << ScreenDump();
        EXPECT_EQ(Amount("33b "), Commas(x.standard)) << ScreenDump();
        EXPECT_EQ(Amount("35 "), Commas(x.exemption)) << ScreenDump();
        EXPECT_EQ(Amount("36 "), Commas(x.taxable)) << ScreenDump();
        EXPECT_EQ(Amount("37 "), Commas(x.tax)) << ScreenDump();
      },
      "<F3>1040g\r");
  screen.Then(
      "payments and refund",
      [&] {
        ExpectScreen("TS1040G");
        EXPECT_EQ(Amount("54 "), Commas(x.withheld)) << ScreenDump();
        EXPECT_EQ(Amount("58 "), Commas(x.payments - x.withheld)) << "excess FICA\n"
                                                                  << ScreenDump();
        EXPECT_EQ(Amount("61 "), Commas(x.payments)) << ScreenDump();
        EXPECT_EQ(Amount("63 "), Commas(x.refund)) << ScreenDump();
        EXPECT_EQ(Amount("65 "), Commas(x.owed)) << ScreenDump();
      },
      "<F3>bye\r");

  std::strcpy(Prog().input, "H1");
  Outcome out = Run("", [] { RunScreens(false); });
  EXPECT_FALSE(out.waiting) << ScreenDump();
  EXPECT_EQ(out.status, 0) << out.message;
  EXPECT_EQ(screen.StepsLeft(), 0u) << ScreenDump();
  EXPECT_EQ(screen.ScriptLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Roads, CalcSessionTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
