#include <cstring>

#include "core/screens/parse_num.h"
#include "core/screens/picture.h"
#include "core/screens/screen_state.h"

namespace {

// Days of each month, January first: the character code of each digit minus
// 20 ('3' is 51, so 31; '0' 28; '2' 30).
const char kMonthDays[] = "303232332323";

// ParseNum of `text` with 0 decimals without touching the field-check
// message; false when it does not parse.
bool ParsePart(const char* text, int32_t& value) {
  ScreenState& s = Scr();
  const char* saved = s.checkMsg;
  s.checkMsg = nullptr;
  value = ParseNum(text, 0);
  bool ok = s.checkMsg == nullptr;
  s.checkMsg = saved;
  return ok;
}

int AcceptAsText(char* out, const char* in) {
  std::memmove(out, in, std::strlen(in) + 1);
  return 1;
}

}  // namespace

int CheckDate(char* out, const char* in, int textAllowed) {
  // The first 8 characters that are not blanks.
  char s[9];
  int n = 0;
  for (const char* p = in; *p && n < 8; ++p)
    if (*p != ' ') s[n++] = *p;
  s[n] = '\0';

  if (!std::strchr(s, '/')) {
    int32_t v;
    if (!ParsePart(s, v)) return textAllowed ? AcceptAsText(out, in) : 0;
    if (textAllowed && (v < 10000 || v > 999999)) return AcceptAsText(out, in);
    // A number as MMDDYY. Negative numbers and numbers of more than six
    // digits would lose their sign or digits in the picture: not dates.
    if (v < 0 || PictureTo(s, "00/00/00", v)) return 0;
  }

  char* slash1 = std::strchr(s, '/');
  char* slash2 = std::strchr(slash1 + 1, '/');
  if (!slash2) return 0;
  *slash1 = '\0';
  *slash2 = '\0';
  int32_t month, day, year;
  if (!ParsePart(s, month) || !ParsePart(slash1 + 1, day) || !ParsePart(slash2 + 1, year)) return 0;
  if (year < 0 || year > 99 || month < 1 || month > 12) return 0;
  int days = kMonthDays[month - 1] - 20;
  if (month == 2 && year % 4 == 0) ++days;
  if (day < 1 || day > days) return 0;

  PictureTo(out, "00/00/00", month * 10000 + day * 100 + year);
  return 1;
}
