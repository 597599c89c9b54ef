// Printer command sequences in caret notation.
#include <gtest/gtest.h>

#include <string>

#include "core/store/caret.h"

namespace {

struct CaretCase {
  const char* text;
  int width;
  int result;
  const char* decoded;
};

TEST(CaretDecodeTest, PairsBecomeControlCodes) {
  const CaretCase kCases[] = {
      {"^[E", 15, 1, "\033E"},
      {"^a^Z", 15, 1, "\x01\x1a"},
      {"^[^\\^]^^^_", 15, 1, "\x1b\x1c\x1d\x1e\x1f"},
      {"^?", 15, 1, "\x7f"},
      {"^!X", 15, 1, "^X"},
      {"AB \t  ", 15, 1, "AB"},  // trailing blanks and tabs go
      {"A B", 15, 1, "A B"},
      {"^[E     ^A", 8, 1, "\033E"},  // only the first `width` characters
      {"", 15, 1, ""},
      {"^", 15, 0, ""},     // "^" at the end
      {"X^  ", 15, 0, ""},  // ... also once the blanks are removed
      {"^1", 15, 0, ""},
      {"^@", 15, 0, ""},
      {"^{", 15, 0, ""},
      {"^A^", 15, 0, ""},  // a valid pair does not save the rest
  };
  for (const CaretCase& c : kCases) {
    SCOPED_TRACE(c.text);
    char out[32];
    EXPECT_EQ(CaretDecode(out, c.text, c.width), c.result);
    EXPECT_EQ(std::string(out), c.decoded);
  }
}

}  // namespace
