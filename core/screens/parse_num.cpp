#include "core/screens/parse_num.h"

#include <cstdint>

#include "core/screens/screen_state.h"

const char kMsgInvalidInteger[] = "INVALID INTEGER";

int32_t ParseNum(const char* text, int decimals) {
  // Keep only the characters that are not blanks or tabs.
  char buf[kDisplaySize];
  int len = 0;
  for (const char* p = text; *p && len < kDisplaySize - 1; ++p)
    if (*p != ' ' && *p != '\t') buf[len++] = *p;
  buf[len] = '\0';

  int i = 0;
  int minus = 0;
  bool error = false;
  if (buf[i] == '-') {
    ++minus;
    ++i;
  }

  // The value is kept exact in 64 bits; past 10 digits it stops growing (the
  // entry is an error by then anyway).
  int64_t value = 0;
  int digits = 0;
  int places = 0;
  bool point = false;
  for (; buf[i]; ++i) {
    char c = buf[i];
    if (c >= '0' && c <= '9') {
      if (++digits <= 10) value = value * 10 + (c - '0');
      if (point) ++places;
    } else if (c == '.') {
      if (point) error = true;
      point = true;
    } else {
      break;
    }
  }
  if (buf[i] == '-') {
    ++minus;
    ++i;
  }
  if (buf[i] != '\0' || minus > 1 || places > decimals || digits > 9) error = true;

  for (int k = places; k < decimals; ++k) {
    if (value > INT32_MAX) break;  // already out of range: an error below
    value *= 10;
  }
  if (minus) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) error = true;
  if (error) Scr().checkMsg = kMsgInvalidInteger;
  // Truncation to 32 bits (the value of an erroneous entry is not used).
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
