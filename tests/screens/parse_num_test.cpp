/*
 * Checks the conversion of typed text into scaled integers and into dates in MM/DD/YY form. The
 * two report failure differently: the number parser leaves a message in the shared screen state
 * and still returns a value, while the date check answers 0 and leaves the message alone. For that
 * reason the loops clear the message before each call.
 */
#include "core/screens/parse_num.h"

#include <gtest/gtest.h>

#include <string>

#include "core/screens/screen_state.h"

namespace {

struct ParseCase {
  const char* text;
  int decimals;
  int32_t value;  // checked for valid entries only
  bool error;
};

// The value is scaled to the field's decimals, so 5.5 with two decimals gives 550. Leading zeros
// count as digits: 0000000001 has ten and is refused although its value is 1.
const ParseCase kParseCases[] = {
    {"123", 0, 123, false},
    {"1 2 3", 0, 123, false},
    {"\t12 ", 0, 12, false},
    {"-7", 0, -7, false},
    {"12-", 0, -12, false},
    {"- 5", 0, -5, false},
    {"", 0, 0, false},
    {"5.5", 2, 550, false},
    {"5.55", 2, 555, false},
    {"5.", 2, 500, false},
    {".5", 2, 50, false},
    {"-1.25", 2, -125, false},
    {"999999999", 0, 999999999, false},
    {"9999999.99", 2, 999999999, false},
    {"1.2345", 4, 12345, false},
    // Errors.
    {"1,234", 0, 0, true},  // the comma stops the scan
    {"-12-", 0, 0, true},   // two minus signs
    {"--12", 0, 0, true},
    {"5.555", 2, 0, true},  // more decimals than the field has
    {"5.5", 0, 0, true},
    {"1.2.3", 2, 0, true},       // a second point
    {"1234567890", 0, 0, true},  // ten digits
    {"0000000001", 0, 0, true},
    {"abc", 0, 0, true},
    {"12a", 0, 0, true},
    {"99999999", 2, 0, true},  // 9,999,999,900 does not fit in 32 bits
};

TEST(ParseNumTest, ParsesOrReportsInvalidInteger) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" with " + std::to_string(c.decimals) +
                 " decimals");
    // The message is shared, so one left by an earlier case would make a good number look
    // rejected.
    Scr().checkMsg = nullptr;
    int32_t v = ParseNum(c.text, c.decimals);
    if (c.error) {
      EXPECT_STREQ(Scr().checkMsg, "INVALID INTEGER");
    } else {
      EXPECT_EQ(Scr().checkMsg, nullptr);
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(ParseNumTest, ReturnsTheValueParsedSoFarOnError) {
  Scr().checkMsg = nullptr;
  // The scan stops at the comma, after the 1. Callers have to look at checkMsg, since the result
  // alone looks like a valid number.
  EXPECT_EQ(ParseNum("1,234", 0), 1);
  EXPECT_EQ(ParseNum("12x", 0), 12);
}

struct DateCase {
  const char* in;
  int textAllowed;
  int result;
  const char* out;  // for accepted input
};

// Five digits get a zero in front: 10187 is read as 01/01/87. In a date-or-text field, input with
// a slash or of date length must still be a real date, so 12/31 and 131087 fail there too.
const DateCase kDateCases[] = {
    {"123187", 1, 1, "12/31/87"},
    {"10187", 1, 1, "01/01/87"},
    {"123187", 0, 1, "12/31/87"},
    {"12/31/87", 0, 1, "12/31/87"},
    {"1/5/87", 0, 1, "01/05/87"},
    {" 1 2 / 3 1 / 8 7", 0, 1, "12/31/87"},
    {"02/29/88", 0, 1, "02/29/88"},
    {"02/29/00", 0, 1, "02/29/00"},  // two-digit year 00 is a leap year
    {"04/30/87", 0, 1, "04/30/87"},
    {"12/31/", 0, 1, "12/31/00"},
    // Text in a date-or-text field, and numbers that cannot be MMDDYY.
    {"VARIOUS", 1, 1, "VARIOUS"},
    {"INHERITED", 1, 1, "INHERITED"},
    {"123", 1, 1, "123"},
    {"1234567", 1, 1, "1234567"},
    {"-123187", 1, 1, "-123187"},
    // Invalid.
    {"VARIOUS", 0, 0, nullptr},
    {"123", 0, 0, nullptr},  // month 0
    {"13/01/87", 0, 0, nullptr},
    {"131087", 1, 0, nullptr},
    {"00/10/87", 0, 0, nullptr},
    {"12/00/87", 0, 0, nullptr},
    {"12/32/87", 0, 0, nullptr},
    {"02/29/87", 0, 0, nullptr},
    {"022987", 1, 0, nullptr},
    {"02/30/88", 0, 0, nullptr},
    {"04/31/87", 0, 0, nullptr},
    {"12/31", 1, 0, nullptr},  // no second "/"
    {"1/1/100", 0, 0, nullptr},
    {"ab/01/87", 1, 0, nullptr},
    {"-123187", 0, 0, nullptr},
    {"10123187", 0, 0, nullptr},  // eight digits: not MMDDYY
};

TEST(CheckDateTest, AcceptsDatesAndTextAsTheFieldAllows) {
  for (const DateCase& c : kDateCases) {
    SCOPED_TRACE(std::string("\"") + c.in + "\" textAllowed " + std::to_string(c.textAllowed));
    Scr().checkMsg = nullptr;
    char out[32] = "unchanged";
    EXPECT_EQ(CheckDate(out, c.in, c.textAllowed), c.result);
    if (c.result) {
      // The output is compared for accepted input only; nothing is promised here about the buffer
      // after a refusal.
      EXPECT_STREQ(out, c.out);
    }
    EXPECT_EQ(Scr().checkMsg, nullptr);
  }
}

}  // namespace
