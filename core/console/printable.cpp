/*
 * Copies text byte by byte, spelling each byte outside printable ASCII as four visible characters.
 */
#include "core/console/printable.h"

std::string Printable(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c <= 0x7E) {
      out += ch;
    } else {
      // Byte 0x1B becomes \x1B: high nibble 1, low nibble B.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
