#include "core/screens/picture.h"

#include <cstring>

#include "core/screens/screen_state.h"

namespace {

// The last blank of the run of blanks that starts at `i` (itself a blank):
// the cell just before the first non-blank character to the right of i, or
// the last cell when only blanks follow.
int EndOfBlanks(const char* out, int i, int len) {
  while (i + 1 < len && out[i + 1] == ' ') ++i;
  return i;
}

}  // namespace

bool PictureTo(char* out, const char* picture, int32_t value) {
  const int len = static_cast<int>(std::strlen(picture));
  const bool negative = value < 0;
  // |value| without overflow, INT32_MIN included.
  uint32_t n = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  std::memcpy(out, picture, static_cast<size_t>(len) + 1);

  bool digitSeen = false;
  bool angleSign = false;
  for (int i = len - 1; i >= 0; --i) {
    switch (picture[i]) {
      case '#':
        if (n == 0) {
          out[i] = ' ';
          digitSeen = true;
          break;
        }
        [[fallthrough]];
      case '0':
        out[i] = static_cast<char>('0' + n % 10);
        n /= 10;
        digitSeen = true;
        break;
      case ',':
        if (n == 0) out[i] = ' ';
        break;
      case '-':
      case '>':
        out[i] = ' ';
        if (negative) {
          // Right of the digits it stays; left of them it floats to the digits.
          int at = digitSeen ? EndOfBlanks(out, i, len) : i;
          out[at] = picture[i];
          if (picture[i] == '>') angleSign = true;
        }
        break;
      case '$':
        out[i] = ' ';
        out[EndOfBlanks(out, i, len)] = '$';
        break;
      default:
        break;
    }
  }

  if (angleSign) {
    int first = 0;
    while (first < len && out[first] == ' ') ++first;
    if (first > 0 && first < len) out[first - 1] = '<';
  }
  return n != 0;
}

const char* Picture(const char* picture, int32_t value) {
  ScreenState& s = Scr();
  char cut[kPictureSize];
  std::strncpy(cut, picture, kPictureSize - 1);
  cut[kPictureSize - 1] = '\0';
  s.pictureOverflow = PictureTo(s.picture, cut, value);
  return s.picture;
}
