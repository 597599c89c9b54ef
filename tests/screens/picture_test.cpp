#include "core/screens/picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/screens/screen_state.h"

namespace {

struct PictureCase {
  const char* picture;
  int32_t value;
  const char* expected;
  bool overflow;
};

const PictureCase kCases[] = {
    // Amount fields: commas only between digits, sign at the right end.
    {"###,###,##0-", 1234567, "  1,234,567 ", false},
    {"###,###,##0-", -5, "          5-", false},
    {"###,###,##0-", 0, "          0 ", false},
    {"###,###,##0-", -1234567, "  1,234,567-", false},
    {"###,###,##0-", 999999999, "999,999,999 ", false},
    {"###,###,##0-", 1000000000, "000,000,000 ", true},
    {"###,###,##0-", INT32_MIN, "147,483,648-", true},
    {"###,###,##0-", INT32_MAX, "147,483,647 ", true},
    // Dates, reference numbers and menu item numbers.
    {"00/00/00", 123187, "12/31/87", false},
    {"00/00/00", 10187, "01/01/87", false},
    {"00/00/00", 0, "00/00/00", false},
    {"00/00/00", 1231870, "23/18/70", true},
    {"00000-", 42, "00042 ", false},
    {"00000-", -42, "00042-", false},
    {"00000-", 123456, "23456 ", true},
    {"#0.  ", 3, " 3.  ", false},
    {"#0.  ", 0, " 0.  ", false},
    {"#0.  ", 12, "12.  ", false},
    {"#0.  ", 123, "23.  ", true},
    // Decimals: the point is copied; "#" leaves no units digit.
    {"##,###.00-", 50, "      .50 ", false},
    {"##,###.00-", 1234500, "12,345.00 ", false},
    // A sign left of the digits floats to just before the first digit.
    {"-###", -5, "  -5", false},
    {"-###", -123, "-123", false},
    {"-###", 7, "   7", false},
    // ">" signs: negative amounts between angle brackets, unless the value
    // fills the picture.
    {"##,###,##0.>", 1234, "     1,234. ", false},
    {"##,###,##0.>", -1234, "    <1,234.>", false},
    {"##,###,##0.>", -12345678, "12,345,678.>", false},
    {"##,###,##0.>", 0, "         0. ", false},
    // Floating dollar.
    {"$##,##0", 1234, " $1,234", false},
    {"$##,##0", 5, "     $5", false},
    {"$##0", 12345, "$345", true},
    // All "#": zero is blank.
    {"###", 0, "   ", false},
    {"000", 7, "007", false},
};

TEST(PictureTest, FormatsEveryPictureCharacter) {
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(std::string("picture \"") + c.picture + "\" value " + std::to_string(c.value));
    char out[32];
    EXPECT_EQ(PictureTo(out, c.picture, c.value), c.overflow);
    EXPECT_EQ(std::string(out), c.expected);
    EXPECT_STREQ(Picture(c.picture, c.value), c.expected);
    EXPECT_EQ(Scr().pictureOverflow, c.overflow);
  }
}

TEST(PictureTest, SharedBufferIsOverwrittenByTheNextCall) {
  const char* first = Picture("000", 1);
  Picture("000", 2);
  EXPECT_STREQ(first, "002");
}

}  // namespace
