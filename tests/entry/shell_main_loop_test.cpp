// The main loop: the first screen, dispatch on the type letter of the
// current entry, the taxpayer lookup before screens that need a return and
// its fallbacks, and the ways out of the program.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/console/debug_log.h"
#include "tests/entry/shell_fixture.h"

namespace {

class MainLoopTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    AddTaxpayer(123, "SMITH", "JOHN Q. SMITH");
  }
  void Select(int32_t ref) {
    CurrentRef() = ref;
    LoadTaxpayer();
  }
  bool AtScreenPrompt() const {
    return bios.RowText(23).substr(57, 22) == "SCREEN or \"help\" _____";
  }
  bool AtHelpPrompt() const {
    return Row(23).rfind("F1,PGUP=LAST  F2,PGDN=NEXT", 0) == 0 && AtScreenPrompt();
  }
  bool AtLookup() const { return Row(22).rfind("TAXPAYER SEARCH -- REF:", 0) == 0; }
};

TEST_F(MainLoopTest, TheFirstScreenIsTheCodeInTheInputBuffer) {
  struct Case {
    const char* first;
    const char* screen;
  } cases[] = {{"H1", "TSH010"}, {"M1", "TSH210"}};
  for (const Case& c : cases) {
    Outcome out = RunFrom(c.first, "");
    ASSERT_TRUE(out.waiting) << c.first;
    EXPECT_EQ(ScreenId(), c.screen);
    EXPECT_TRUE(AtHelpPrompt()) << Row(23);
    EXPECT_EQ(Prog().current, FindCode(c.first));
  }
}

TEST_F(MainLoopTest, AnUnknownFirstCodeFallsBackToTheHomeScreen) {
  Outcome out = RunFrom("ZZ", "");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23).substr(0, 14), "NO SUCH SCREEN");
  out = RunFrom("ZZ", "\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH210");
}

TEST_F(MainLoopTest, TheLoopStartsWithoutASelector) {
  Prog().selector = 'B';
  RunFrom("H1", "");
  EXPECT_EQ(Prog().selector, ' ');
}

TEST_F(MainLoopTest, HelpScreensHandOverTheEntryTheyChose) {
  Outcome out = RunFrom("H1", "<F2><F2>");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH220");
  EXPECT_EQ(Prog().previous, FindCode("M2"));
}

TEST_F(MainLoopTest, TheMainMenuDeselectsTheTaxpayerAndLeavesToHome) {
  Select(123);
  Outcome out = RunFrom("H1", "mm\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(0).find("1987 TAX RETURN PREPARATION MENU"), 22u);
  EXPECT_EQ(CurrentRef(), 0);
  EXPECT_EQ(Row(2), "");

  out = RunFrom("H1", "mm\r\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH210");
  EXPECT_EQ(Prog().current, Prog().home);
  EXPECT_EQ(Prog().previous, Prog().home);
}

TEST_F(MainLoopTest, AnotherTaxpayerShowsTheNoticeAndRunsTheLookup) {
  Select(123);
  Outcome out = RunFrom("H1", "nt\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSN010");
  EXPECT_TRUE(AtLookup()) << Row(22);
  EXPECT_EQ(CurrentRef(), 0);

  // A taxpayer chosen: the banner, then the screen-code prompt.
  out = RunFrom("H1", "nt\r123\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(CurrentRef(), 123);
  EXPECT_EQ(Row(2), "00123  JOHN Q. SMITH");
  EXPECT_EQ(ScreenId(), "TSN010");
  EXPECT_TRUE(AtScreenPrompt()) << Row(23);

  // None chosen: the prompt all the same.
  out = RunFrom("H1", "nt\r\r\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(CurrentRef(), 0);
  EXPECT_TRUE(AtScreenPrompt()) << Row(23);
}

TEST_F(MainLoopTest, WithoutATaxpayerTheCalculationFallsBack) {
  struct Case {
    const char* name;
    const char* script;
    const char* screen;  // shown afterwards
    const char* current;
  } cases[] = {
      // Asked for from the sign-on screen: back to it.
      {"from a screen", "calc\r\r\r", "TSH010", "H1"},
      // Asked for at the screen-code prompt, with no screen before it:
      // home.
      {"at the prompt", "nt\r\r\rcalc\r\r\r", "TSH210", "M1"},
  };
  for (const Case& c : cases) {
    Outcome before = RunFrom("H1", std::string(c.script, std::strlen(c.script) - 2));
    ASSERT_TRUE(before.waiting) << c.name;
    EXPECT_TRUE(AtLookup()) << c.name << ": " << Row(22);

    Outcome out = RunFrom("H1", c.script);
    ASSERT_TRUE(out.waiting) << c.name;
    EXPECT_EQ(CurrentRef(), 0) << c.name;
    EXPECT_EQ(ScreenId(), c.screen) << c.name;
    EXPECT_EQ(Prog().current, FindCode(c.current)) << c.name;
    EXPECT_TRUE(AtHelpPrompt()) << c.name << ": " << Row(23);
  }
}

TEST_F(MainLoopTest, TheCalculationRunsForTheTaxpayerLookedUpAndAgainOnEnter) {
  // Each pass reads the front page of Form 1040 once: the record traces of
  // the debug log count the passes.
  SetDebugLevel(2);
  OpenDebugLog();
  auto passes = [this] {
    std::string log = ReadFile(dir_ + "/debug.log");
    int n = 0;
    for (size_t at = log.find("key=[1040A]"); at != std::string::npos;
         at = log.find("key=[1040A]", at + 1))
      ++n;
    return n;
  };
  Outcome out = RunFrom("H1", "calc\r123\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(CurrentRef(), 123);
  EXPECT_EQ(ScreenId(), "TSCALC");
  EXPECT_TRUE(AtScreenPrompt()) << Row(23);
  EXPECT_EQ(passes(), 1);

  // An empty answer at the prompt dispatches the calculation once more.
  CurrentRef() = 0;
  out = RunFrom("H1", "calc\r123\r\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(passes(), 3);
  EXPECT_TRUE(AtScreenPrompt()) << Row(23);
}

// A pass that needs sub-records the data file has no numbers left for is
// refused with "DATA FILES FULL" and writes nothing; the program goes on at
// the screen prompt with the taxpayer as the file has it.
TEST_F(MainLoopTest, ACalculationThatDoesNotFitIsRefused) {
  AddTaxpayer(123, "SMITH ", "JOHN SMITH");
  CloseFiles();
  {
    const std::string dat = dir_ + "/T87SC.DAT";
    std::filesystem::resize_file(dat, 128 + 32767L * 256);
    std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(37);
    const char n[4] = {static_cast<char>(0xFF), static_cast<char>(0x7F), 0, 0};
    f.write(n, 4);
  }
  OpenFiles();
  const std::string key = ReadFile(dir_ + "/T87SC.KEY");
  Outcome out = RunFrom("H1", "calc\r123\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23).rfind("DATA FILES FULL", 0), 0u) << Row(23);
  CurrentRef() = 0;
  out = RunFrom("H1", "calc\r123\r\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_TRUE(AtScreenPrompt()) << Row(23);
  EXPECT_EQ(ReadFile(dir_ + "/T87SC.KEY"), key);
  EXPECT_EQ(lioCount(Files().ScDF), 32767);
  EXPECT_EQ(CurrentRef(), 123);
  // The taxpayer record in memory names the sub-record it has on file.
  EXPECT_EQ(TaxpayerRec().Nextp[0], lioSearch(Files().ScKF, "001230010  0000"));
  EXPECT_EQ(TaxpayerRec().Nextp[1], 0);
}

TEST_F(MainLoopTest, ADataScreenLooksUpATaxpayerFirst) {
  Outcome out = RunFrom("H1", "w2\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_TRUE(AtLookup()) << Row(22);

  out = RunFrom("H1", "w2\r123\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSW010");
  EXPECT_EQ(Row(2), "00123  JOHN Q. SMITH");
  EXPECT_EQ(Prog().previous, FindCode("W2"));

  // Given up: back to the screen shown before.
  CurrentRef() = 0;
  out = RunFrom("H3", "w2\r\r\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH030");
  EXPECT_TRUE(AtHelpPrompt()) << Row(23);
}

TEST_F(MainLoopTest, AScreenOfAnotherGroupStartsWithoutAnInstance) {
  Select(123);
  // The supplemental schedules are lettered: B is chosen.
  Outcome out = RunFrom("H1", "ss\rB\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSW090");
  EXPECT_EQ(Prog().selector, 'B');

  // On to the W-2 worksheet, a single record of another group.
  out = RunFrom("H1", "ss\rB\r<F3>w2\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSW010");
  EXPECT_EQ(Prog().selector, ' ');
}

TEST_F(MainLoopTest, TheEndCodesEndTheProgramWithTheClosingNotice) {
  for (const char* code : {"BYE", "EXIT", "QUIT", "bye"}) {
    if (Files().ScKF == -1) {
      lioInit();
      OpenFiles();
    }
    EchoOn();
    Select(123);
    Outcome out = RunFrom("H1", std::string(code) + "\r");
    ASSERT_TRUE(out.status) << code;
    EXPECT_EQ(*out.status, 0) << code;
    EXPECT_EQ(ScreenId(), "TSH090") << code;
    EXPECT_EQ(Row(2), "") << "no banner after the end";
    EXPECT_EQ(bios.CursorCol(), 0);
    EXPECT_EQ(bios.CursorRow(), 23);
    EXPECT_FALSE(Con().echo);
    EXPECT_EQ(Files().ScKF, -1) << "data files closed";
  }
}

}  // namespace

namespace {

// F3 on a data screen asks for a screen code on a row cleared of the
// screen's status line: nothing of "F8=DOWN" is left to run into the prompt.
TEST_F(MainLoopTest, TheScreenCodePromptStandsOnACleanRow) {
  Select(123);
  Outcome out = RunFrom("W2", "<F3>");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23).find("F8="), std::string::npos) << Row(23);
  EXPECT_EQ(Row(23).find_first_not_of(' '), 57u) << Row(23);
}

}  // namespace

namespace {

// The list of returns from each place it is reached: a return chosen there
// is selected and the program goes on at screen menu 1; leaving it goes
// back to where it was called from.
TEST_F(MainLoopTest, TheListOfReturnsLeadsToScreenMenu1WithTheReturnChosen) {
  AddTaxpayer(200, "JONES", "ANN JONES");
  struct Case {
    const char* keys;  // from the sign-on screen
    int32_t selected;
    const char* screen;
  } const cases[] = {
      {"list\r<DOWN>\r", 123, "TSH210"},                                     // JONES, then SMITH
      {"list\r\r", 200, "TSH210"},           {"mm\r10\r\r", 200, "TSH210"},  // main menu item 10
      {"mm\r6\r1\r<DOWN>\r", 123, "TSH210"},                                 // support menu item 1
      {"list\r<F3>", 0, "TSH010"},  // left: back to the sign-on screen
  };
  for (const Case& c : cases) {
    CurrentRef() = 0;
    ClearTaxpayer();
    Outcome out = RunFrom("H1", c.keys);
    ASSERT_TRUE(out.waiting) << c.keys << out.message;
    EXPECT_EQ(ScreenId(), c.screen) << c.keys;
    EXPECT_EQ(CurrentRef(), c.selected) << c.keys;
    if (c.selected) {
      EXPECT_EQ(Row(2).substr(0, 5), c.selected == 123 ? "00123" : "00200") << c.keys;
    }
    EXPECT_TRUE(AtHelpPrompt()) << Row(23);
  }
}

}  // namespace
