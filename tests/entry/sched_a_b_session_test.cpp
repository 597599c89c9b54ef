// Schedules A and B keyed in one scripted session through the main loop on
// the memory screen: a wage and state tax withheld on the W-2 worksheet,
// Form 1040's income screen opened so the front page works out adjusted
// gross income, then Schedule A's medical and interest screens, Part I and
// Part II of Schedule B. Each screen shows its computed lines as soon as an
// amount is typed; "CALC" then carries the totals to Form 1040.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/calc_road.h"
#include "tests/entry/shell_fixture.h"
#include "tests/entry/stepped_bios.h"

namespace {

using calc_road::AmountOnLine;

class ScheduleABSessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ModuleReset();
    WorksheetsReset();
    MessagesReset();
    SetBios(&screen);
    // A single filer on file under number 123, nothing selected.
    CurrentRef() = 123;
    LoadTaxpayer();
    std::memcpy(TaxpayerRec().text.data(), "SMITH ", 6);
    std::memcpy(TaxpayerRec().text.data() + 30, "JOHN Q SMITH", 12);
    TaxpayerRec().text[8] = '1';
    Summary(0) = 1;
    SaveTaxpayer();
    PutSrch("SMITH ");
    CurrentRef() = 0;
    ClearTaxpayer();
  }
  void TearDown() override {
    ModuleReset();
    WorksheetsReset();
    MessagesReset();
    ShellTest::TearDown();
  }
  std::string Amount(const char* line) const { return AmountOnLine(screen.Rows(), line); }
  void ExpectScreen(const char* id) const {
    EXPECT_EQ(screen.RowText(0).substr(0, std::string(id).size() + 1), std::string(id) + " ")
        << screen.Dump();
  }

  SteppedBios screen;
};

TEST_F(ScheduleABSessionTest, KeyedLinesShowAtOnceAndReachForm1040) {
  // W-2: employer, owner, no mark, 40,000.00 of wages, no FICA or federal
  // tax, 2,500.00 of state tax; then the Form 1040 income screen.
  screen.SetScript("123\rACME TOOL CO\rt\r\r40000\r\r\r2500\r<F3>e\r<F3>am\r");
  screen.Then(
      "Schedule A medical and taxes, before any entry",
      [&] {
        ExpectScreen("TSA010");
        EXPECT_EQ(Amount(" 3 "), "3,000") << "7.5% of 40,000\n" << screen.Dump();
        EXPECT_EQ(Amount(" 5 "), "2,500") << "state tax withheld\n" << screen.Dump();
        EXPECT_EQ(Amount(" 8 "), "2,500") << screen.Dump();
      },
      "4000\r");
  screen.Then(
      "line 1a typed",
      [&] {
        EXPECT_EQ(Amount(" 2 "), "4,000") << screen.Dump();
        EXPECT_EQ(Amount("    Total medical"), "1,000") << screen.Dump();
      },
      "<F3>ai\r\r\r\r\r\r\r101\r");
  screen.Then(
      "Schedule A interest, 101 of personal interest",
      [&] {
        ExpectScreen("TSA012");
        EXPECT_EQ(Amount("  b Multiply"), "66") << screen.Dump();
        EXPECT_EQ(Amount("    Total interest"), "66") << screen.Dump();
      },
      "<F3>ao\r");
  screen.Then(
      "Schedule A total",
      [&] {
        ExpectScreen("TSA016");
        EXPECT_EQ(Amount("26 "), "3,566") << screen.Dump();
      },
      "<F3>bi\rFIRST BANK\r500\r");
  screen.Then(
      "Schedule B interest",
      [&] {
        ExpectScreen("TSB010");
        EXPECT_EQ(Amount(" 3 "), "500") << screen.Dump();
      },
      "<F3>bd\rACME CORP\r1000\r");
  screen.Then(
      "Schedule B dividends",
      [&] {
        ExpectScreen("TSB020");
        EXPECT_EQ(Amount(" 5 "), "1,000") << screen.Dump();
        EXPECT_EQ(Amount(" 9 "), "1,000") << screen.Dump();
      },
      "<F3>calc\r");
  screen.Then(
      "the calculation",
      [&] {
        EXPECT_EQ(screen.RowText(0).substr(0, 42), "TSCALC     COMPLETE TAX RETURN CALCULATION")
            << screen.Dump();
      },
      "i\r");
  screen.Then(
      "Form 1040 income",
      [&] {
        ExpectScreen("TS1040B");
        EXPECT_EQ(Amount(" 8 "), "500") << screen.Dump();
        EXPECT_EQ(Amount("10 "), "1,000") << screen.Dump();
      },
      "<F3>t\r");
  screen.Then(
      "Form 1040 tax computation",
      [&] {
        ExpectScreen("TS1040D");
        // Adjusted gross income is 41,500 now: 7.5% is 3,113 and line 4 887.
        EXPECT_EQ(Amount("33a "), "3,453") << screen.Dump();
      },
      "<F3>ao\r");
  screen.Then(
      "Schedule A after the calculation",
      [&] {
        ExpectScreen("TSA016");
        EXPECT_EQ(Amount("26 "), "3,453") << screen.Dump();
      },
      "<F3>bye\r");

  Outcome out = RunFrom("W2", "");
  EXPECT_FALSE(out.waiting) << screen.Dump();
  EXPECT_EQ(out.status, 0) << out.message;
  EXPECT_EQ(screen.StepsLeft(), 0u) << screen.Dump();
}

}  // namespace
