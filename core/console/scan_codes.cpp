#include "core/console/scan_codes.h"

#include <cstring>

namespace {

// Keys of the main block by row: the characters a key gives unshifted and
// shifted, from scan code `first` on.
struct KeyRow {
  int first;
  const char* plain;
  const char* shifted;
};
constexpr KeyRow kKeyRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", " "},
};

}  // namespace

int ScanCodeOfAscii(uint8_t c) {
  switch (c) {
    case 0:
      return 0;
    case 8:
      return 14;  // Backspace
    case 9:
      return 15;  // Tab
    case 13:
      return 28;  // Enter
    case 27:
      return 1;  // Escape
    case 127:
      return 14;  // Ctrl-Backspace
    default:
      break;
  }
  if (c <= 26) c = static_cast<uint8_t>('a' + c - 1);  // Ctrl-letter: the letter's key
  for (const KeyRow& r : kKeyRows) {
    if (const char* p = std::strchr(r.plain, c)) return r.first + static_cast<int>(p - r.plain);
    if (const char* p = std::strchr(r.shifted, c)) return r.first + static_cast<int>(p - r.shifted);
  }
  return 0;
}
