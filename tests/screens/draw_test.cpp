/*
 * Draws coded screen texts and field tables on an 80-column screen held in memory and compares the
 * rows, cells and colours that result. Expected rows are padded with blanks to full width, so
 * stray output fails a test as well as missing output. The banner hook and the screen procedure
 * are lambdas that record their calls and change the colour, which shows that the drawing code
 * sets it back. The console, the field being drawn and the current taxpayer are shared state, so a
 * test sets what it needs before it draws.
 */
#include "core/screens/draw.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/screens/field_text.h"
#include "core/store/records.h"
#include "tests/screens/screen_fixture.h"

const ScreenSource* FindSampleScreenDef(const char* id);

namespace {

using DrawTest = ScreenTest;

std::string Padded(const std::string& s) {
  // The text may be at most 80 characters long: the subtraction is unsigned and would wrap round
  // to a huge count.
  return s + std::string(80 - s.size(), ' ');
}

// An 80-column row with each text at its column.
std::string At(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(80, ' ');
  // A text must end by column 80, since a replacement that runs past the end would lengthen the
  // row.
  for (const auto& [col, text] : texts) row.replace(col, text.size(), text);
  return row;
}

// Row 0 of a screen whose text writes `left` at column 0.
std::string Row0(const std::string& left) {
  std::string row = Padded(left);
  // DrawScreen puts these five characters in columns 74 to 78 of row 0 by itself; they are not in
  // the screen text.
  row.replace(74, 5, "87.1c");
  return row;
}

TEST_F(DrawTest, DrawScreenDecodesTheSampleScreen) {
  const ScreenSource* src = FindSampleScreenDef("TSX010");
  ASSERT_NE(src, nullptr);
  DrawScreen(DefText(src->def), 0);
  EXPECT_EQ(mem.RowText(0), Row0("TSX010     SAMPLE SCREEN"));
  EXPECT_EQ(mem.RowText(1), std::string(80, '='));
  EXPECT_EQ(mem.RowText(2), Padded(""));
  EXPECT_EQ(mem.RowText(3), At({{0, "Line 1.  Wages " + std::string(22, '.')}, {52, "Paid"}}));
  EXPECT_EQ(mem.RowText(4), At({{0, "NOTE:  One blank between words."}, {65, "Such"}}));
  // Only a set-row byte before "rows": it stays at column 65.
  EXPECT_EQ(mem.RowText(5), At({{65, "rows"}}));
  EXPECT_EQ(mem.RowText(6), At({{0, "Name"}, {21, "Date"}, {38, "Sold"}}));
  EXPECT_EQ(mem.RowText(7), At({{0, "T/S"}, {10, "Ages"}, {29, "Rate"}}));
  EXPECT_EQ(mem.RowText(8), At({{6, "at column 0, [brackets] in the text"}}));
  EXPECT_EQ(mem.RowText(9), Padded("Total " + std::string(30, '.')));
  for (int row = 10; row < 25; ++row) EXPECT_EQ(mem.RowText(row), Padded("")) << row;
  EXPECT_EQ(mem.AttrAt(0, 0), kDesc);
  EXPECT_EQ(mem.AttrAt(0, 1), kDesc);
}

TEST_F(DrawTest, DotRunBytesWriteOneToTwentyFourDots) {
  // Bytes from 232 up are dot runs of the byte less 231: 232 is one dot and 255 is 24. Below them,
  // 208 plus a row sets the row and 128 plus a column sets the column. A row byte alone returns to
  // the last column set, here 0, and not to the column after B.
  const uint8_t text[] = {'A', 232, 'B', 208 + 3, 255, 'C', 0};
  DrawScreen(text, 0);
  EXPECT_EQ(mem.RowText(0), Row0("A.B"));
  EXPECT_EQ(mem.RowText(3), Padded(std::string(24, '.') + "C"));
}

TEST_F(DrawTest, PositionBytesApplyOnlyAtTheNextCharacter) {
  // Column 40, then row 6 and row 7 with no character between: one move.
  const uint8_t text[] = {'X', 128 + 40, 208 + 6, 208 + 7, 'Y', 128 + 2, 'Z', 0};
  DrawScreen(text, 0);
  EXPECT_EQ(mem.RowText(6), Padded(""));
  EXPECT_EQ(mem.RowText(7), At({{2, "Z"}, {40, "Y"}}));
}

TEST_F(DrawTest, ModeSuffixFollowsTheLastCharacterOfRowZero) {
  const struct {
    int mode;
    const char* suffix;
  } kModes[] = {{1, " -- ADD"}, {2, " -- DISPLAY/MODIFY"}, {3, " -- DELETE"}};
  // The title ends at column 40; dots on row 0 do not count.
  std::vector<uint8_t> text = {'T', 'S', 'X', 128 + 11};
  // The 30 letters fill columns 11 to 40 and the five dots 41 to 45. The suffix must therefore
  // start at 41 and overwrite dots; with mode 0 they stay.
  for (char c : std::string(30, 'T')) text.push_back(static_cast<uint8_t>(c));
  text.push_back(231 + 5);
  text.push_back(0);
  for (const auto& m : kModes) {
    SCOPED_TRACE(m.mode);
    DrawScreen(text.data(), m.mode);
    std::string row = mem.RowText(0);
    EXPECT_EQ(row.substr(41, std::string(m.suffix).size()), m.suffix);
    EXPECT_EQ(row[40], 'T');
  }
  DrawScreen(text.data(), 0);
  EXPECT_EQ(mem.RowText(0).substr(41, 5), ".....");
}

TEST_F(DrawTest, BannerIsDrawnOnRowTwoWhenATaxpayerIsSelected) {
  const uint8_t text[] = {'T', 'S', 0};
  std::vector<int> rows;
  SetBannerHook([&](int row) {
    rows.push_back(row);
    // The hook leaves its own colour set, so kDesc at the end proves that DrawScreen restores it.
    ColEnt();
    PutAt(0, row, "00123  DOE, JOHN", 0);
  });

  CurrentRef() = 0;
  DrawScreen(text, 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(mem.RowText(2), Padded(""));

  CurrentRef() = 123;
  DrawScreen(text, 1);
  // Reset before the checks, as a reference left behind would bring the banner into later tests.
  CurrentRef() = 0;
  EXPECT_EQ(rows, std::vector<int>{2});
  EXPECT_EQ(mem.RowText(2), Padded("00123  DOE, JOHN"));
  EXPECT_EQ(Con().attr, kDesc);
}

TEST_F(DrawTest, DrawFieldUsesTheFieldsColourAndShowsZeroAmounts) {
  // The last argument of 0 makes the second field a non-entry field, hence kNent. An amount is set
  // flush right in its 9 columns, so the tenth cell compared is the blank after it.
  UseFields({Fd(10, 5, 9, kTypeWhole, 0), Fd(30, 5, 9, kTypeCents, 1, 0, 0),
             Fd(50, 5, 4, kTypeText, 10)});
  PutText(10, "A\tB");
  DrawAllFields();
  EXPECT_EQ(Cells(10, 5, 10), "        0 ");
  EXPECT_EQ(Cells(30, 5, 10), "      .00 ");
  EXPECT_EQ(Cells(50, 5, 4), "A B ");
  EXPECT_EQ(mem.AttrAt(10, 5), kEnt);
  EXPECT_EQ(mem.AttrAt(30, 5), kNent);
  EXPECT_EQ(Con().attr, kDesc);
}

TEST_F(DrawTest, EventSevenDecidesWhetherACheckedFieldIsDrawn) {
  UseFields({Fd(10, 5, 5, kTypeWhole, 0, 3), Fd(30, 5, 5, kTypeWhole, 1, 4)});
  num[0] = 11;
  num[1] = 22;
  std::vector<int> seen;
  SetScreenProc([&](uint16_t event) -> uint16_t {
    EXPECT_EQ(event, kEventShowField);
    seen.push_back(Scr().cur.num);
    // Returning 1 has the caller draw the field in the normal way; 0 means the procedure has dealt
    // with it, so the 22 in num[1] doesn't appear.
    if (Scr().cur.check == 3) return 1;
    ColNent();
    PutAt(30, 5, "OWN", 0);  // the procedure draws the field itself
    return 0;
  });
  DrawAllFields();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(Cells(10, 5, 6), "   11 ");
  EXPECT_EQ(Cells(30, 5, 6), "OWN   ");
  EXPECT_EQ(Con().attr, kDesc);
}

TEST_F(DrawTest, DrawChangedFieldsDrawsOnlyFieldsThatDifferFromTheCopy) {
  // The text fields lie side by side, offsets 1 to 4 and 5 to 8. The Q at offset 6 must mark field
  // 4 as changed and leave field 3 alone.
  UseFields({Fd(0, 5, 5, kTypeWhole, 0), Fd(0, 6, 5, kTypeWhole, 1), Fd(0, 7, 4, kTypeText, 1),
             Fd(0, 8, 4, kTypeText, 5), Fd(0, 9, 5, kTypeWhole, 2)});
  num[1] = 7;       // field 2 changed
  PutText(6, "Q");  // field 4 changed
  num[2] = 0;       // field 5 unchanged
  DrawChangedFields(1);
  EXPECT_EQ(mem.RowText(5), Padded(""));
  EXPECT_EQ(Cells(0, 6, 6), "    7 ");
  EXPECT_EQ(mem.RowText(7), Padded(""));
  EXPECT_EQ(Cells(0, 8, 4), " Q  ");
  EXPECT_EQ(mem.RowText(9), Padded(""));

  ClrScr();
  // Field 4 is drawn a second time because drawing does not update the copy; only SyncFieldCopy
  // does.
  DrawChangedFields(3);  // fields before `first` are not drawn
  EXPECT_EQ(mem.RowText(6), Padded(""));
  EXPECT_EQ(Cells(0, 8, 4), " Q  ");

  ClrScr();
  // This brings the copy up to date for field 4 alone, so field 2 still counts as changed and is
  // drawn again.
  SyncFieldCopy(4);
  DrawChangedFields(1);
  EXPECT_EQ(mem.RowText(8), Padded(""));
  EXPECT_EQ(Cells(0, 6, 6), "    7 ");
}

}  // namespace
