/*
 * Checks how values move between the areas and the screen form of a field: text is cut or padded
 * when stored, control bytes turn into blanks when fetched, and numbers are laid out in the
 * field's width plus a sign cell. The formatting tests set up a table and a value, load the field,
 * and then read the shared display buffer.
 */
#include "core/screens/field_text.h"

#include <climits>

#include "tests/screens/screen_fixture.h"

namespace {

using FieldTextTest = ScreenTest;

TEST_F(FieldTextTest, StoreTextCutsAndBlankPadsToTheWidth) {
  PutText(1, "XXXXXXXXXX");
  StoreText(3, 5, "AB");
  EXPECT_EQ(TextAt(1, 10), "XXAB   XXX");
  StoreText(3, 3, "ABCDEF");
  EXPECT_EQ(TextAt(1, 10), "XXABC  XXX");
}

TEST_F(FieldTextTest, StoreTextNeverWritesPastTheTextArea) {
  // Position 511 leaves room for two bytes, so Y and Z are dropped and the closing zero byte at
  // index 512 survives.
  StoreText(511, 5, "WXYZ");
  EXPECT_EQ(TextAt(511, 2), "WX");
  EXPECT_EQ(text[512], '\0');
}

TEST_F(FieldTextTest, FetchTextShowsControlBytesAsBlanks) {
  PutText(4,
          "A\tB\x01"
          "C");
  char out[8];
  // The filler makes a missing terminator visible, as the compare would run on into it.
  std::memset(out, '#', sizeof out);
  FetchText(out, 4, 5);
  EXPECT_STREQ(out, "A B C");
}

struct FormatCase {
  int type;
  int width;
  int32_t value;
  int showZero;
  const char* expected;
  int overflow;
};

// On overflow the low digits remain and the result is 1: 12345 in four cells shows 2345.
const FormatCase kFormatCases[] = {
    {3, 9, 1234567, 1, "1,234,567 ", 0},
    {3, 9, -7, 1, "        7-", 0},
    {3, 9, 0, 1, "        0 ", 0},
    {3, 9, 0, 0, "          ", 0},
    {10, 9, 42, 1, "       42 ", 0},
    {3, 8, 1234567, 1, "1234,567 ", 0},  // a tail starting with "," gets "#"
    {3, 4, 12345, 1, "2345 ", 1},
    {3, 11, INT32_MIN, 1, "147,483,648-", 1},
    {3, 13, -5, 1, "            5-", 0},  // wider than the picture: blanks in front
    {12, 9, 1234500, 1, "12,345.00 ", 0},
    {12, 9, 12345600, 1, "23,456.00 ", 1},
    {12, 9, 50, 1, "      .50 ", 0},
    {12, 9, 0, 1, "      .00 ", 0},
    {12, 9, 0, 0, "          ", 0},
    {12, 9, -125, 1, "     1.25-", 0},
    {14, 6, 12345, 1, "1.2345 ", 0},
    {11, 4, 5, 1, "  .5 ", 0},
};

TEST_F(FieldTextTest, FormatFieldShowsNumbersInWidthPlusSignCells) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " width " + std::to_string(c.width) +
                 " value " + std::to_string(c.value));
    UseFields({Fd(0, 5, c.width, c.type, 7)});
    num[7] = c.value;
    // LoadField makes the descriptor current, so it has to follow UseFields and precede
    // FormatField.
    LoadField(1);
    EXPECT_EQ(FormatField(c.showZero), c.overflow);
    EXPECT_STREQ(Scr().display, c.expected);
  }
}

TEST_F(FieldTextTest, FormatFieldShowsTextFieldsFromTheTextArea) {
  PutText(20, "Y\x02Z");
  UseFields({Fd(0, 5, 3, kTypeText, 20), Fd(0, 6, 1, kTypeYesNo, 20)});
  LoadField(1);
  EXPECT_EQ(FormatField(0), 0);
  EXPECT_STREQ(Scr().display, "Y Z");
  LoadField(2);
  FormatField(1);
  EXPECT_STREQ(Scr().display, "Y");
}

}  // namespace
