// Character output, clearing and colours, read back from the memory screen.
#include <string>

#include "tests/console/console_fixture.h"

namespace {

// Drives the character, clearing and colour calls and reads the result back cell by cell, as a
// character code and an attribute at (column, row). The calls keep their position and current
// attribute in Con(), while the memory screen has a cursor of its own, so some tests check both.
// ClearTest runs one body over a table of clearing functions. Row 24 lies outside the scrolled
// area, which several tests depend on.
class VideoTest : public ConsoleTest {
 protected:
  // Label every row "ROW n" in the non-entry colour.
  void LabelRows() {
    // Scrolled-in rows take the description colour, so labels in another colour make the
    // difference visible. Width 0 writes each label at its own length.
    ColNent();
    for (int r = 0; r < kScreenRows; ++r) PutAt(0, r, ("ROW " + std::to_string(r)).c_str(), 0);
  }
};

TEST_F(VideoTest, VidInitClearsInDescriptionColourAndSetsBorder) {
  const uint8_t colours[6] = {3, 14, 0, 7, 0, 7};
  // The first pair, 3 and 14, makes the cleared cells' attribute 3 * 16 + 14 = 0x3E, and the
  // border takes the 3.
  SetColours(colours);
  // A value that VidInit must replace, so that the 7 found afterwards cannot be left over.
  Con().attr = 0x4F;
  VidInit();
  EXPECT_EQ(Con().attr, 7);
  EXPECT_EQ(bios.Border(), 3);
  EXPECT_EQ(bios.CharAt(0, 0), 0);
  EXPECT_EQ(bios.AttrAt(0, 0), 0x3E);
  EXPECT_EQ(bios.AttrAt(79, 24), 0x3E);
  EXPECT_EQ(bios.CursorCol(), 0);
  EXPECT_EQ(bios.CursorRow(), 0);
}

TEST_F(VideoTest, NewlineOnRow23ScrollsRows0To23AndLeavesRow24) {
  UseTestColours();
  LabelRows();
  SetCur(10, 23);
  PutChr('\n');
  EXPECT_EQ(Row(0), "ROW 1");
  EXPECT_EQ(Row(22), "ROW 23");
  EXPECT_EQ(Row(23), "");
  // The current colour is still the labels' one, so the new row's colour does not come from the
  // current attribute.
  EXPECT_EQ(bios.AttrAt(0, 23), kDescAttr);
  EXPECT_EQ(bios.AttrAt(79, 23), kDescAttr);
  EXPECT_EQ(Row(24), "ROW 24");
  EXPECT_EQ(Con().col, 0);
  EXPECT_EQ(Con().row, 23);
  EXPECT_EQ(bios.CursorRow(), 23);
}

TEST_F(VideoTest, NewlineOnRow24AlsoScrollsAndLandsOnRow23) {
  LabelRows();
  SetCur(3, 24);
  PutChr('\n');
  EXPECT_EQ(Row(0), "ROW 1");
  EXPECT_EQ(Row(24), "ROW 24");
  // The cursor moves up from row 24 to row 23, the last row that scrolls.
  EXPECT_EQ(Con().row, 23);
}

TEST_F(VideoTest, NewlineAboveRow23OnlyMovesTheCursor) {
  LabelRows();
  SetCur(7, 22);
  PutChr('\n');
  EXPECT_EQ(Row(0), "ROW 0");
  EXPECT_EQ(Row(23), "ROW 23");
  EXPECT_EQ(Con().col, 0);
  EXPECT_EQ(Con().row, 23);
}

TEST_F(VideoTest, BackspaceMovesLeftWithoutErasingAndStopsAtColumn0) {
  PutAt(0, 5, "ABC", 0);
  // PutAt left the cursor at column 3, just after the "C", so one step back gives 2.
  PutChr(8);
  EXPECT_EQ(Con().col, 2);
  EXPECT_EQ(Row(5), "ABC");
  SetCur(0, 5);
  PutChr(8);
  EXPECT_EQ(Con().col, 0);
  EXPECT_EQ(Con().row, 5);
  EXPECT_EQ(Row(5), "ABC");
}

TEST_F(VideoTest, BellBeepsWithoutMovingOrWriting) {
  SetCur(4, 4);
  PutChr(7);
  // Beep() and character 7 each count once, which makes the two beeps expected.
  Beep();
  EXPECT_EQ(bios.Beeps(), 2);
  EXPECT_EQ(Con().col, 4);
  EXPECT_EQ(Row(4), "");
}

TEST_F(VideoTest, CharactersUseTheCurrentAttributeAndAdvance) {
  UseTestColours();
  SetCur(78, 2);
  ColEnt();
  PutChr('x');
  ColNent();
  PutChr('y');
  EXPECT_EQ(bios.CharAt(78, 2), 'x');
  EXPECT_EQ(bios.AttrAt(78, 2), kEntAttr);
  EXPECT_EQ(bios.AttrAt(79, 2), kNentAttr);
  EXPECT_EQ(Con().col, 80);  // no wrap handling: the caller keeps text in the row
  // Messages share the non-entry attribute; there is no separate colour for them.
  ColMsg();
  EXPECT_EQ(Con().attr, kNentAttr);
  ColDesc();
  EXPECT_EQ(Con().attr, kDescAttr);
}

TEST_F(VideoTest, PutAtPadsTruncatesAndWritesAtCursorForNegativeColumn) {
  PutAt(0, 1, "ABCDEF", 3);
  PutAt(0, 2, "AB", 5);
  // Width 5 padded "AB" with three blanks and moved the cursor past them, so the bar lands in
  // column 5.
  PutChr('|');
  SetCur(10, 3);
  // A negative column makes the row argument count for nothing too: the text goes to (10, 3), and
  // row 9 stays empty.
  PutAt(-1, 9, "here", 0);
  EXPECT_EQ(Row(1), "ABC");
  EXPECT_EQ(Row(2), "AB   |");
  EXPECT_EQ(Row(3), "          here");
  EXPECT_EQ(Row(9), "");
}

// Each clear fills from its start with code 0 in the description colour,
// whatever the current attribute, and leaves the cursor where it began.
struct ClearCase {
  const char* name;
  void (*clear)();
  int col, row;            // cursor before the clear
  int firstCol, firstRow;  // first cell cleared
  int lastCol, lastRow;    // last cell cleared
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << c.name;
}

class ClearTest : public ConsoleTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, FillsItsRangeOnly) {
  const ClearCase& c = GetParam();
  UseTestColours();
  ColEnt();
  // Fills the screen in the entry colour, so that a cell wrongly cleared or wrongly left shows in
  // its code as well as in its attribute.
  for (int r = 0; r < kScreenRows; ++r) PutAt(0, r, std::string(80, '#').c_str(), 0);
  SetCur(c.col, c.row);
  c.clear();
  // Numbers the cells row by row, both ends included: ClrEol at column 70 of row 3 covers 310 to
  // 319, and ClrEos from (5, 10) covers 805 to 1999.
  int first = c.firstRow * 80 + c.firstCol, last = c.lastRow * 80 + c.lastCol;
  for (int at = 0; at < 2000; ++at) {
    int col = at % 80, row = at / 80;
    bool cleared = at >= first && at <= last;
    ASSERT_EQ(bios.CharAt(col, row), cleared ? 0 : '#') << c.name << " at " << col << "," << row;
    ASSERT_EQ(bios.AttrAt(col, row), cleared ? kDescAttr : kEntAttr) << c.name;
  }
  EXPECT_EQ(Con().col, c.firstCol);
  EXPECT_EQ(Con().row, c.firstRow);
  EXPECT_EQ(Con().attr, kEntAttr);
}

// ClrScr starts from the middle of the screen to show that it goes to (0, 0) by itself.
// ClrEosLastCell clears cell 1999 alone, and the other cells must not scroll.
INSTANTIATE_TEST_SUITE_P(
    Clears, ClearTest,
    ::testing::Values(ClearCase{"ClrScr", ClrScr, 40, 12, 0, 0, 79, 24},
                      ClearCase{"ClrEos", ClrEos, 5, 10, 5, 10, 79, 24},
                      ClearCase{"ClrEosLastCell", ClrEos, 79, 24, 79, 24, 79, 24},
                      ClearCase{"ClrEol", ClrEol, 70, 3, 70, 3, 79, 3},
                      ClearCase{"ClrEolColumn0", ClrEol, 0, 24, 0, 24, 79, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoTest, ClrLinPlacesTheCursorThenClearsToEndOfLine) {
  PutAt(0, 7, "KEEP THIS AND NOT THAT", 0);
  // "KEEP THIS" is nine characters long, so clearing from column 9 starts at the blank after it.
  ClrLin(9, 7);
  EXPECT_EQ(Row(7), "KEEP THIS");
  EXPECT_EQ(Con().col, 9);
}

}  // namespace
