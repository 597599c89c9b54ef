/*
 * Trims the field, then turns caret pairs into single bytes in one pass, so the output never
 * outgrows the input.
 */
#include "core/store/caret.h"

int CaretDecode(char* out, const char* text, int width) {
  out[0] = '\0';
  if (width <= 0 || !text) return 1;
  int len = 0;
  while (len < width && text[len] != '\0') ++len;
  while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t')) --len;

  int n = 0;
  for (int i = 0; i < len; ++i) {
    char c = text[i];
    if (c != '^') {
      out[n++] = c;
      continue;
    }
    if (++i == len) {
      out[0] = '\0';
      return 0;
    }
    char next = text[i];
    if (next >= 'a' && next <= 'z') next = static_cast<char>(next - 'a' + 'A');
    // Gives codes 1 to 31: "^[" is 91 - 64 = 27, while "^^" is 30, so a literal caret needs "^!".
    if (next >= 'A' && next <= '_') {
      out[n++] = static_cast<char>(next - 64);
    } else if (next == '?') {
      out[n++] = 127;
    } else if (next == '!') {
      out[n++] = '^';
    } else {
      out[0] = '\0';
      return 0;
    }
  }
  out[n] = '\0';
  return 1;
}
