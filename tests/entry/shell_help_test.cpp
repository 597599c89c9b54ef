// The help screens and the help-screen loop: the layout every help text
// keeps, paging, typed codes, and what happens on an empty answer or a
// failed lookup.
#include <string>

#include "core/screens/draw.h"
#include "core/screens/screen_registry.h"
#include "entry/help.h"
#include "tests/entry/shell_fixture.h"

namespace {

using HelpTest = ShellTest;

TEST_F(HelpTest, EveryHelpScreenKeepsTheScreenLayout) {
  struct Case {
    const char* id;
    const char* title;
  } cases[] = {
      {"TSH010", "1987 INDIVIDUAL INCOME TAX RETURN PREPARATION"},
      {"TSH210", "SCREEN MENU 1 -- PROGRAM, HELP, WORKSHEETS, FORM 1040"},
      {"TSH220", "SCREEN MENU 2 -- SCHEDULES A, B, C, D, E, F, R AND SE"},
      {"TSH230", "SCREEN MENU 3 -- FORMS, SUPPLEMENTAL SCHEDULES, INVOICE"},
      {"TSH020", "IRS REQUIREMENTS FOR COMPUTER-PREPARED SUBSTITUTES"},
      {"TSH030", "GETTING STARTED"},
      {"TSH040", "GENERAL INSTRUCTIONS"},
      {"TSH042", "GENERAL INSTRUCTIONS CONTINUED"},
      {"TSH050", "PRODUCT SUPPORT"},
      {"TSH110", "FURTHER INFORMATION -- THE ORDER OF THE SCREENS"},
      {"TSN010", "LOOKUP ANOTHER TAXPAYER"},
      {"TSH090", "END OF TAX RETURN PREPARATION"},
  };
  // A taxpayer is selected, so row 2 holds the banner and nothing else.
  AddTaxpayer(42, "JONES", "MARY JONES");
  CurrentRef() = 42;
  LoadTaxpayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(DefFieldCount(src->def), 0);
    ClrScr();
    ClrLin(0, 23);
    DrawScreen(DefText(src->def), 0);
    std::string expected0 = std::string(c.id) + std::string(11 - std::strlen(c.id), ' ') + c.title;
    expected0 += std::string(74 - expected0.size(), ' ') + "87.1c";
    EXPECT_EQ(bios.RowText(0).substr(0, 79), expected0);
    EXPECT_EQ(Row(1), std::string(80, '='));
    EXPECT_EQ(Row(2), "00042  MARY JONES");
    EXPECT_EQ(Row(23), "");
    // Some text in the body.
    bool body = false;
    for (int row = 3; row <= 22; ++row) body = body || !Row(row).empty();
    EXPECT_TRUE(body);
  }
}

TEST_F(HelpTest, TheLoopShowsTheScreenAndItsStatusLine) {
  Prog().current = FindCode("H1");
  Outcome out = Run("", [] { HelpLoop(); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH010");
  EXPECT_EQ(Row(23),
            "F1,PGUP=LAST  F2,PGDN=NEXT                               SCREEN or \"help\" _____");
  EXPECT_EQ(bios.AttrAt(0, 23), kNent);
  EXPECT_EQ(bios.AttrAt(57, 23), kNent);
  EXPECT_EQ(bios.AttrAt(74, 23), kEnt);
  EXPECT_EQ(bios.CursorCol(), 74);
  EXPECT_EQ(bios.CursorRow(), 23);
}

TEST_F(HelpTest, PagingKeysAndTypedCodesChooseTheNextEntry) {
  struct Case {
    const char* from;
    const char* keys;
    const char* to;
  } cases[] = {
      {"H1", "<F2>", "M1"},   {"H1", "<PGDN>", "M1"}, {"M1", "<F1>", "H1"},  {"M1", "<PGUP>", "H1"},
      {"M3", "<F2>", "H2"},   {"H1", "h3\r", "H3"},   {"H1", "MM\r", "MM"},  {"H1", "H5<F3>", "H5"},
      {"H1", "xy<F2>", "M1"}, {"H2", "<F1>", "M3"},   {"H4B", "<F1>", "H4"}, {"H1", "nt\r", "NT"},
  };
  for (const Case& c : cases) {
    Prog().current = FindCode(c.from);
    Outcome out = Run(c.keys, [] { HelpLoop(); });
    ASSERT_FALSE(out.waiting) << c.from << " " << c.keys;
    EXPECT_EQ(Prog().current, FindCode(c.to)) << c.from << " " << c.keys << ": " << CurrentCode();
    EXPECT_EQ(bios.Beeps(), 0) << c.keys;
    EXPECT_EQ(Con().exitKeys, kEnterOnlyExitKeys);
  }
}

TEST_F(HelpTest, AnEmptyAnswerBeepsAndAsksAgain) {
  Prog().current = FindCode("H3");
  Outcome out = Run("\r\r", [] { HelpLoop(); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(bios.Beeps(), 2);
  EXPECT_EQ(ScreenId(), "TSH030");
  EXPECT_EQ(Prog().current, FindCode("H3"));
}

TEST_F(HelpTest, AFailedLookupKeepsTheScreen) {
  // F1 on the sign-on screen: the entry before it is the calculation.
  Prog().current = FindCode("H1");
  Outcome out = Run("<F1>", [] { HelpLoop(); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23).substr(0, 31), "NO LAST SCREEN, PRESS ENTER KEY");

  // Enter at that prompt: back to the status line of the same screen.
  out = Run("<F1>\r", [] { HelpLoop(); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH010");
  EXPECT_EQ(Row(23).substr(0, 26), "F1,PGUP=LAST  F2,PGDN=NEXT");
  EXPECT_EQ(Prog().current, FindCode("H1"));

  // An unknown code, then a good one at the prompt that follows.
  out = Run("zz\rh2\r", [] { HelpLoop(); });
  EXPECT_FALSE(out.waiting);
  EXPECT_EQ(Prog().current, FindCode("H2"));
}

}  // namespace

namespace {

// On the screen menus every code that leads nowhere is marked with "*",
// and no code that leads to a screen is; the note explains the mark.
TEST_F(HelpTest, TheScreenMenusMarkCodesWithoutAScreen) {
  for (const char* menu : {"M1", "M2", "M3"}) {
    SCOPED_TRACE(menu);
    Prog().current = FindCode(menu);
    Outcome out = Run("", [] { HelpLoop(); });
    ASSERT_TRUE(out.waiting);
    bool anyHere = false;
    for (int row = 4; row <= 22; ++row) {
      const std::string text = bios.RowText(row);
      for (int col : {0, 40}) {
        std::string cell = text.substr(col, 14);
        std::string codes = cell.substr(0, cell.find_first_of(" *"));
        if (codes.empty() ||
            codes.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,?") !=
                std::string::npos ||
            text[col + 14] == ' ' || text.compare(col + 14, 6, "SCREEN") == 0)
          continue;
        const bool hasMark = cell[codes.size()] == '*';
        if (cell.find_first_not_of(' ', codes.size() + hasMark) != std::string::npos) continue;
        const bool exists = FindCode(codes.substr(0, codes.find(',')).c_str()) != nullptr;
        EXPECT_EQ(hasMark, !exists) << codes;
        anyHere = anyHere || hasMark;
      }
    }
    EXPECT_EQ(bios.RowText(2).find("* not built yet") != std::string::npos, anyHere);
  }
  // Form 1040 and the worksheets are always there: menu 1 marks nothing.
  Prog().current = FindCode("M1");
  Run("", [] { HelpLoop(); });
  EXPECT_EQ(bios.RowText(2).find('*'), std::string::npos);
}

}  // namespace
