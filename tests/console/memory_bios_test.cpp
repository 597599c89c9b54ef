// The memory backend the other tests stand on: script tokens, running out of
// keys, and the cell grid.
#include <deque>
#include <string>

#include "tests/console/console_fixture.h"

namespace {

// Packs a key the way the BIOS returns it, scan code in the high byte and ASCII in the low byte:
// P('a', 30) is 0x1E61. Extended keys have ASCII 0, so F1 is 0x3B00.
constexpr uint16_t P(int ascii, int scan) {
  return static_cast<uint16_t>(scan << 8 | ascii);
}

struct ScriptCase {
  const char* script;
  std::deque<uint16_t> pairs;
};
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << "script \"" << c.script << "\"";
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, ParsesToBiosPairs) {
  EXPECT_EQ(MemoryBios::ParseScript(GetParam().script), GetParam().pairs);
}

// The scan code names the physical key, so 'a' and Ctrl-A share 30 and differ only in the low
// byte. A lone '>' stands for itself; '<' opens a token and has to be written <LT>.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ScriptTest,
    ::testing::Values(
        ScriptCase{"W2\r", {P('W', 17), P('2', 3), P(13, 28)}},
        ScriptCase{"<F1><F10><F11><F12><S-F1>",
                   {P(0, 59), P(0, 68), P(0, 133), P(0, 134), P(0, 84)}},
        ScriptCase{"<HOME><UP><PGUP><LEFT><RIGHT>",
                   {P(0, 71), P(0, 72), P(0, 73), P(0, 75), P(0, 77)}},
        ScriptCase{"<END><DOWN><PGDN><INS><DELETE>",
                   {P(0, 79), P(0, 80), P(0, 81), P(0, 82), P(0, 83)}},
        ScriptCase{"<ESC><BS><TAB><ENTER>", {P(27, 1), P(8, 14), P(9, 15), P(13, 28)}},
        ScriptCase{"<C-A><C-X><C-Z>", {P(1, 30), P(24, 45), P(26, 44)}},
        ScriptCase{"<LT>a> ;", {P('<', 51), P('a', 30), P('>', 52), P(' ', 57), P(';', 39)}},
        ScriptCase{"", {}}));

// A script is parsed in full before it is stored. The 'x' ahead of <NOPE> is therefore not
// appended either, and the two keys of "ok" remain. Token names are case-sensitive, so <f1> is
// refused.
TEST(MemoryBiosTest, MalformedScriptsAreRejectedAndLeaveTheScriptAlone) {
  MemoryBios bios("ok");
  for (const char* bad : {"<F13>", "<f1>", "<C-1>", "abc<F1", "<>"})
    EXPECT_THROW(bios.SetScript(bad), std::invalid_argument) << bad;
  EXPECT_THROW(bios.AppendScript("x<NOPE>"), std::invalid_argument);
  EXPECT_EQ(bios.ScriptLeft(), 2u);
}

TEST(MemoryBiosTest, ReadsInOrderAndFailsWithTheScreenWhenExhausted) {
  MemoryBios bios("a");
  bios.AppendScript("<F2>");
  // Puts a mark on the screen that the exception text can be searched for.
  bios.WriteCells(0, 3, 'Q', 7, 1);
  EXPECT_EQ(bios.ReadKey(), P('a', 30));
  EXPECT_EQ(bios.ReadKey(), P(0, 60));
  try {
    bios.ReadKey();
    FAIL();
  } catch (const ScriptExhausted& e) {
    // The message carries the screen as full 80-column rows, here Q and 79 blanks between line
    // breaks.
    EXPECT_NE(std::string(e.what()).find("\nQ" + std::string(79, ' ') + "\n"), std::string::npos);
  }
  bios.SetEnterWhenExhausted(true);
  EXPECT_EQ(bios.ReadKey(), P(13, 28));
  // A second read shows that Enter is supplied repeatedly, not just once.
  EXPECT_EQ(bios.ReadKey(), P(13, 28));
}

// Four cells from column 78 fill the last two of row 0 and the first two of row 1.
TEST(MemoryBiosTest, CellRunsContinueOnTheNextRowAndStopAtTheEnd) {
  MemoryBios bios;
  bios.WriteCells(78, 0, 'x', 0x1E, 4);
  EXPECT_EQ(bios.RowText(0).substr(78), "xx");
  EXPECT_EQ(bios.RowText(1).substr(0, 3), "xx ");
  EXPECT_EQ(bios.AttrAt(1, 1), 0x1E);
  bios.WriteCells(78, 24, 0, 0x20, 10);  // two cells, then the end of the screen
  // The cell keeps the code 0 that was written; only RowText turns it into a blank.
  EXPECT_EQ(bios.CharAt(79, 24), 0);
  EXPECT_EQ(bios.RowText(24).substr(78), "  ");  // code 0 reads as blank
  EXPECT_EQ(bios.AttrAt(79, 24), 0x20);
}

// Rows 0 to 24 are marked 'A' to 'Y'. Scrolling rows 2 to 5 drops 'C', moves 'D' to row 2 and 'F'
// to row 4, and blanks row 5 with the given attribute, while rows 1 and 6 outside the window stay
// put.
TEST(MemoryBiosTest, ScrollMovesTheWindowAndFillsTheBottomRow) {
  MemoryBios bios;
  for (int r = 0; r < kScreenRows; ++r) bios.WriteCells(0, r, static_cast<uint8_t>('A' + r), 7, 1);
  bios.ScrollUp(2, 5, 0x30);
  EXPECT_EQ(bios.CharAt(0, 1), 'B');
  EXPECT_EQ(bios.CharAt(0, 2), 'D');
  EXPECT_EQ(bios.CharAt(0, 4), 'F');
  EXPECT_EQ(bios.CharAt(0, 5), ' ');
  EXPECT_EQ(bios.AttrAt(40, 5), 0x30);
  EXPECT_EQ(bios.CharAt(0, 6), 'G');
}

TEST(MemoryBiosTest, DefaultBackendFailsInsteadOfWaiting) {
  // Passing nullptr selects the default backend, whose ReadKey throws, so a test without a script
  // fails at once and does not hang.
  SetBios(nullptr);
  EXPECT_THROW(TheBios().ReadKey(), ScriptExhausted);
}

}  // namespace
