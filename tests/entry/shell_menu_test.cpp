// The two menus: layout with their row steps, the answers that only beep,
// leaving, and which handler each item reaches.
#include <string>
#include <vector>

#include "entry/menus.h"
#include "tests/entry/shell_fixture.h"

namespace {

using MenuTest = ShellTest;

// Index equals screen row, 24 strings for rows 0 to 23, so an added or dropped line shifts the
// rows below it. Row 2 stays empty here because no taxpayer is selected.
const std::vector<std::string> kMainMenuScreen = {
    "                      1987 TAX RETURN PREPARATION MENU                    87.1c",
    "===============================================================================",
    "",
    "            1.  Taxpayer Information -- Add",
    "            2.  Taxpayer Information -- Display and Modify",
    "            3.  Taxpayer Information -- Delete",
    "",
    "            4.  Tax Return Preparation (leave menu)",
    "            5.  Tax Return Print Menu",
    "",
    "            6.  Support Functions Menu",
    "            7.  Change Diskettes / Change Directory",
    "            8.  Copy Files to Other Disk/Directory",
    "",
    "            9.  Quit (Exit to DOS)",
    "",
    "           10.  List of Returns (choose one to work on)",
    "",
    "                Which One:  __  (Press <ENTER> to leave menu)",
    "",
    "",
    "             Returns for the 1987 tax year are due April 15, 1988",
    "",
    "",
};

// This menu is shorter, so its question sits in row 12, and the empty strings up to row 23 are
// needed because the layout test reads all 24 rows.
const std::vector<std::string> kSupportMenuScreen = {
    "                        TAX RETURN SUPPORT FUNCTIONS                      87.1c",
    "===============================================================================",
    "",
    "            1.  Display Taxpayers on File",
    "",
    "            2.  Preparer Information -- Add",
    "            3.  Preparer Information -- Display and Modify",
    "            4.  Preparer Information -- Delete",
    "            5.  Display Preparers on File",
    "",
    "            6.  Basic Options",
    "",
    "                Which One:  __  (Press <ENTER> to leave menu)",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// An empty script makes RunMenu stop at its question, so the screen is compared exactly as first
// drawn.
TEST_F(MenuTest, MenusAreLaidOutWithTheirRowSteps) {
  struct Case {
    const Menu& menu;
    const std::vector<std::string>& screen;
    // Index of the "Which One:" string in the expected screen, counted from 0: 18 for the main
    // menu, 12 for the support menu.
    int promptRow;
  } cases[] = {{MainMenu(), kMainMenuScreen, 18}, {SupportMenu(), kSupportMenuScreen, 12}};
  for (const Case& c : cases) {
    Outcome out = Run("", [&] { RunMenu(c.menu); });
    ASSERT_TRUE(out.waiting);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(Row(row), c.screen[row]) << "row " << row;
    // The answer is typed on the underscores, in the entry colour.
    EXPECT_EQ(bios.AttrAt(28, c.promptRow), kEnt);
    // Columns count from 0: 16 blanks, "Which One:" in 16 to 25, two blanks, then the underscores
    // in 28 and 29. Column 16 is therefore the "W", which keeps the description colour.
    EXPECT_EQ(bios.AttrAt(29, c.promptRow), kEnt);
    EXPECT_EQ(bios.AttrAt(16, c.promptRow), kDesc);
    EXPECT_EQ(bios.CursorCol(), 28);
    EXPECT_EQ(bios.CursorRow(), c.promptRow);
  }
}

// The taxpayer has to be added, made current and loaded before the menu is drawn. The banner fills
// row 2, which is otherwise blank, with the number padded to five digits (123 gives 00123) and the
// full name, not the search key SMITH.
TEST_F(MenuTest, ABannerShowsTheSelectedTaxpayer) {
  AddTaxpayer(123, "SMITH", "JOHN Q. SMITH");
  CurrentRef() = 123;
  LoadTaxpayer();
  Outcome out = Run("", [] { RunMenu(SupportMenu()); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(2), "00123  JOHN Q. SMITH");
}

// The main menu has items 1 to 10, so 0 and 11 are the nearest numbers on either side; the rest
// try letters, a larger number and a minus sign.
TEST_F(MenuTest, AnswersOutsideTheItemsOnlyBeep) {
  for (const char* answer : {"0", "11", "A", "x", "99", "-1"}) {
    // Comparing with the count before the run measures this answer alone, even if earlier beeps
    // are still counted.
    int before = bios.Beeps();
    Outcome out = Run(std::string(answer) + "\r", [] { RunMenu(MainMenu()); });
    ASSERT_TRUE(out.waiting) << answer;
    EXPECT_EQ(bios.Beeps() - before, 1) << answer;
    // The question is asked again on the same screen.
    EXPECT_EQ(Row(18), "                Which One:  __  (Press <ENTER> to leave menu)") << answer;
    EXPECT_EQ(Row(3), "            1.  Taxpayer Information -- Add") << answer;
  }
}

// Leaving means that RunMenu returns: it neither waits for a key nor ends the program with a
// status. 4 and 04 choose the same item, so a leading zero is accepted.
TEST_F(MenuTest, EnterAloneOrTheLeaveItemLeavesTheMenu) {
  for (const char* script : {"\r", "4\r", "04\r"}) {
    Outcome out = Run(script, [] { RunMenu(MainMenu()); });
    EXPECT_FALSE(out.waiting) << script;
    EXPECT_FALSE(out.status) << script;
    EXPECT_EQ(bios.Beeps(), 0) << script;
  }
  Outcome out = Run("\r", [] { RunMenu(SupportMenu()); });
  EXPECT_FALSE(out.waiting);
}

// The first Enter completes the 6, the second is an empty answer that leaves the support menu, and
// the main menu then waits because the script has run out.
TEST_F(MenuTest, TheMenuIsDrawnAgainWhenAHandlerReturns) {
  // Into the support menu and out of it again: the main menu is back.
  Outcome out = Run("6\r\r", [] { RunMenu(MainMenu()); });
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(0), kMainMenuScreen[0]);
  // Row 18 is blank on the support menu, so finding the question there shows the whole screen was
  // redrawn and not just the title.
  EXPECT_EQ(Row(18), kMainMenuScreen[18]);
}

// Each item reaches its handler with its argument; the evidence is what
// that handler shows first.
struct ItemCase {
  // The answer as typed, without the Enter that the loop adds.
  const char* item;
  int row;
  const char* shown;  // text the row must contain
};

// Items 1 to 3 are told apart by the suffix in row 0, which shows the argument that arrived. Items
// 4, 5 and 9 have tests of their own, since they leave the menu or end the program and would fail
// the check for waiting.
TEST_F(MenuTest, MainMenuItemsReachTheirHandlers) {
  const ItemCase cases[] = {
      {"1", 0, "TS0010"},
      {"1", 0, " -- ADD"},
      {"1", 23, "ENTER KEY TAKES NEXT FREE NUMBER 00001, OR TYPE ANOTHER; F5 TO QUIT"},
      {"2", 0, " -- DISPLAY/MODIFY"},
      {"2", 23, "ENTER REFERENCE NUMBER, OR PRESS ENTER KEY FOR TAXPAYER ALPHABETIC SEARCH"},
      {"3", 0, " -- DELETE"},
      {"6", 0, "TAX RETURN SUPPORT FUNCTIONS"},
      {"7", 22, "CHANGE DISKETTES, THEN TYPE NEW DIRECTORY NAME OR <CR>:"},
      {"8", 22, "MOUNT DISKETTES, THEN TYPE SOURCE PATH NAME OR \"<\":"},
  };
  for (const ItemCase& c : cases) {
    // Each case runs the menu from the start, so an item may be listed several times to check
    // different texts, even two in the same row.
    Outcome out = Run(std::string(c.item) + "\r", [] { RunMenu(MainMenu()); });
    ASSERT_TRUE(out.waiting) << c.item;
    EXPECT_NE(Row(c.row).find(c.shown), std::string::npos)
        << "item " << c.item << ", row " << c.row << ": " << Row(c.row);
  }
}

// Items 2 to 4 differ in the suffix after the title, so a handler called with the wrong argument
// fails here even if the right screen comes up.
TEST_F(MenuTest, SupportMenuItemsReachTheirHandlers) {
  const ItemCase cases[] = {
      {"1", 0, "LIST OF RETURNS"},
      {"2", 0, "TS0050"},
      {"2", 0, " -- ADD"},
      {"2", 23, "ENTER PREPARER NUMBER, OR PRESS ENTER KEY TO QUIT"},
      {"3", 0, " -- DISPLAY/MODIFY"},
      {"4", 0, " -- DELETE"},
      {"5", 0, "DISPLAY PREPARERS ON FILE"},
      {"6", 0, "TS0100"},
  };
  for (const ItemCase& c : cases) {
    Outcome out = Run(std::string(c.item) + "\r", [] { RunMenu(SupportMenu()); });
    ASSERT_TRUE(out.waiting) << c.item;
    EXPECT_NE(Row(c.row).find(c.shown), std::string::npos)
        << "item " << c.item << ", row " << c.row << ": " << Row(c.row);
  }
}

// Unlike leaving with item 4, quitting sets a status, here 0. The closing screen must still be
// readable afterwards, and -1 in ScKF shows that the data files were closed.
TEST_F(MenuTest, QuitEndsTheProgramWithTheClosingNotice) {
  Outcome out = Run("9\r", [] { RunMenu(MainMenu()); });
  ASSERT_TRUE(out.status);
  EXPECT_EQ(*out.status, 0);
  EXPECT_EQ(ScreenId(), "TSH090");
  EXPECT_EQ(Files().ScKF, -1);
}

TEST_F(MenuTest, ThePrintItemEndsWithStatus1WhenThePrintProgramIsMissing) {
  // TXPATH names the data directory, which holds no print program.
  testing::internal::CaptureStderr();
  Outcome out = Run("5\r", [] { RunMenu(MainMenu()); });
  // The captured text is fetched before the first ASSERT, because a failing ASSERT returns at once
  // and would leave stderr captured for the tests that follow.
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(out.status);
  EXPECT_EQ(*out.status, 1);
  EXPECT_NE(err.find("rtprint"), std::string::npos) << err;
  // The data files were closed before the start was tried.
  EXPECT_EQ(Files().ScKF, -1);
}

}  // namespace
