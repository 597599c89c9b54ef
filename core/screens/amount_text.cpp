#include "core/screens/amount_text.h"

#include <cstring>

const char kMsgWholeDollars[] = "WHOLE DOLLARS ONLY";

namespace {

// Whether the commas, dropped from `out` at the offsets `at` (ascending),
// stood where thousands commas stand: inside the dollars, each one three
// digits before the next or before the end of the dollars, the first at
// most three digits after the first digit. "12,50" (a decimal comma) and
// "1,2,5" are not amounts with thousands commas.
bool CommasGroupThousands(const char* out, const int* at, int count) {
  if (count == 0) return true;
  const char* first = std::strpbrk(out, "0123456789");
  if (!first) return false;
  const int from = static_cast<int>(first - out);
  int to = from;
  while (out[to] >= '0' && out[to] <= '9') ++to;
  if (at[0] <= from || at[0] - from > 3) return false;
  for (int k = 0; k < count; ++k) {
    if (at[k] >= to || (to - at[k]) % 3 != 0) return false;
    if (k > 0 && at[k] == at[k - 1]) return false;
  }
  return true;
}

}  // namespace

const char* AmountText(const char* typed, int decimals, char* out) {
  char* o = out;
  bool digit = false;
  bool dollar = false;
  // Where the commas were dropped; an amount field is far narrower than
  // this, and more commas are refused.
  int commaAt[80];
  int commas = 0;
  bool tooManyCommas = false;
  for (const char* p = typed; *p; ++p) {
    const char c = *p;
    if (c == ',') {
      if (commas < 80)
        commaAt[commas++] = static_cast<int>(o - out);
      else
        tooManyCommas = true;
      continue;
    }
    if (c == ' ' || c == '\t') continue;
    // "$" only where it starts the amount: first, or just after the minus.
    if (c == '$' && !dollar && (o == out || (o == out + 1 && out[0] == '-'))) {
      dollar = true;
      continue;
    }
    if (c >= '0' && c <= '9') digit = true;
    *o++ = c;
  }
  *o = '\0';
  if (!digit || tooManyCommas || !CommasGroupThousands(out, commaAt, commas)) {
    std::strcpy(out, typed);
    return nullptr;
  }
  if (decimals != 0) return nullptr;

  // A whole-dollar field: ".", ".0", ".00" after the dollars are dropped,
  // a trailing minus sign kept; other cents are refused.
  char* point = std::strchr(out, '.');
  if (!point) return nullptr;
  char* end = point + 1;
  while (*end >= '0' && *end <= '9') {
    if (*end != '0') return kMsgWholeDollars;
    ++end;
  }
  std::memmove(point, end, std::strlen(end) + 1);
  return nullptr;
}
