#include "core/screens/amount_text.h"

#include <cstring>

const char kMsgWholeDollars[] = "WHOLE DOLLARS ONLY";

const char* AmountText(const char* typed, int decimals, char* out) {
  char* o = out;
  bool digit = false;
  bool dollar = false;
  for (const char* p = typed; *p; ++p) {
    const char c = *p;
    if (c == ' ' || c == '\t' || c == ',') continue;
    // "$" only where it starts the amount: first, or just after the minus.
    if (c == '$' && !dollar && (o == out || (o == out + 1 && out[0] == '-'))) {
      dollar = true;
      continue;
    }
    if (c >= '0' && c <= '9') digit = true;
    *o++ = c;
  }
  *o = '\0';
  if (!digit) {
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
