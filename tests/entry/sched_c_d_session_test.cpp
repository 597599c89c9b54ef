// Schedules C and D keyed on their screens in one scripted session through
// the main loop: a business chosen by letter, its income and deductions,
// the computed lines shown as soon as an amount is typed, "CALC" carrying
// the profit to Form 1040 line 13, and a short-term sale on Schedule D.
#include <cstring>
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

class SchedCdSessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ModuleReset();
    WorksheetsReset();
    MessagesReset();
    // A single filer on file as number 7.
    CurrentRef() = 7;
    LoadTaxpayer();
    std::vector<char>& text = TaxpayerRec().text;
    std::memcpy(text.data(), "JONES ", 6);
    std::memcpy(text.data() + 30, "MARY JONES", 10);
    text[8] = '1';
    Summary(0) = 1;
    SaveTaxpayer();
    PutSrch("JONES ");
    CurrentRef() = 0;
    ClearTaxpayer();
    SetBios(&screen);
  }
  void TearDown() override {
    ModuleReset();
    WorksheetsReset();
    MessagesReset();
    ShellTest::TearDown();
  }
  std::string Amount(const char* line) const { return AmountOnLine(screen.Rows(), line); }
  void ExpectScreen(const char* id) const {
    EXPECT_EQ(screen.RowText(0).substr(0, std::strlen(id) + 1), std::string(id) + " ")
        << screen.Dump();
  }
  SteppedBios screen;
};

TEST_F(SchedCdSessionTest, BusinessAndSaleKeyedComputedAndCarriedToForm1040) {
  // "CN" looks up the taxpayer, then asks for the business letter.
  screen.SetScript("7\r");
  screen.Then(
      "the letter of the business", [&] { ExpectScreen("TSC010"); }, "a\r");
  screen.Then(
      "business information",
      [&] {
        ExpectScreen("TSC010");
        EXPECT_EQ(screen.RowText(3).substr(0, 11), "Business  A") << screen.Dump();
      },
      // An owner other than T or S is refused, then T is taken.
      "x\r");
  screen.Then(
      "the owner refused",
      [&] { EXPECT_NE(screen.RowText(23).find("MUST BE"), std::string::npos) << screen.Dump(); },
      "t\rSHOE REPAIR\r<F2>");
  screen.Then(
      "income", [&] { ExpectScreen("TSC012"); }, "50000\r1000\r300\r");
  screen.Then(
      "the income lines at once",
      [&] {
        EXPECT_EQ(Amount("  c "), "49,000") << screen.Dump();
        EXPECT_EQ(Amount(" 3 "), "49,000");
        EXPECT_EQ(Amount(" 5 "), "49,300");
      },
      "<F2>1500\r200\r");
  screen.Then(
      "deductions",
      [&] {
        ExpectScreen("TSC014");
        EXPECT_EQ(Amount("30 "), "1,700") << screen.Dump();
      },
      "<F2>");
  screen.Then(
      "net profit",
      [&] {
        ExpectScreen("TSC016");
        // Line 31 and the net profit or allowed loss, on the rows of their
        // captions' last lines.
        EXPECT_EQ(screen.RowText(6).substr(67, 10), "    47,600") << screen.Dump();
        EXPECT_EQ(screen.RowText(10).substr(67, 10), "    47,600") << screen.Dump();
      },
      "<F3>calc\r");
  screen.Then(
      "the calculation",
      [&] {
        EXPECT_EQ(screen.RowText(0).substr(0, 6), "TSCALC") << screen.Dump();
        // Only the penalty note: the return owes tax and paid none during
        // the year.
        EXPECT_EQ(screen.RowText(3).substr(0, 12), "You may owe ") << screen.Dump();
        EXPECT_EQ(screen.RowText(4), std::string(80, ' ')) << screen.Dump();
      },
      "i\r");
  screen.Then(
      "Form 1040 income",
      [&] {
        ExpectScreen("TS1040B");
        EXPECT_EQ(Amount("13 "), "47,600") << screen.Dump();
      },
      "<F3>ds\r");
  screen.Then(
      "short-term sales", [&] { ExpectScreen("TSD010"); },
      "5000\r100 SH XYZ\r010587\r030187\r5000\r3000\r");
  screen.Then(
      "a gain in column (g) at once",
      [&] {
        const std::string row = screen.RowText(8);
        EXPECT_EQ(row.substr(3, 10), "100 SH XYZ") << screen.Dump();
        EXPECT_EQ(row.substr(66, 10), "     2,000") << row;
        EXPECT_EQ(Amount("2b "), "5,000") << screen.Dump();
      },
      "<F3>calc\r");
  screen.Then(
      "the calculation again",
      [&] {
        EXPECT_EQ(screen.RowText(3).substr(0, 12), "You may owe ")
            << "line 1 equals line 2b: " << screen.Dump();
        EXPECT_EQ(screen.RowText(4), std::string(80, ' ')) << screen.Dump();
      },
      "i\r");
  screen.Then(
      "capital gain on Form 1040",
      [&] {
        ExpectScreen("TS1040B");
        EXPECT_EQ(Amount("14 "), "2,000") << screen.Dump();
      },
      "<F3>bye\r");

  std::strcpy(Prog().input, "CN");
  Outcome out = Run("", [] { RunScreens(false); });
  EXPECT_FALSE(out.waiting) << screen.Dump();
  EXPECT_EQ(out.status, 0) << out.message;
  EXPECT_EQ(screen.StepsLeft(), 0u) << screen.Dump();
}

}  // namespace
