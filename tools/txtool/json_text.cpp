/*
 * Converts record texts between their stored bytes and JSON, treating each byte as the character
 * of the same code. On the way out a text is cut to its length, and its bytes from 0x80 up become
 * two-byte UTF-8 before it is quoted; plain ASCII text skips that conversion. The way back accepts
 * just the characters such a conversion can yield and refuses the rest. Nothing is shared between
 * calls: results go into strings the caller owns.
 */
#include "tools/txtool/json_text.h"

#include <nlohmann/json.hpp>

#include "core/store/record_codec.h"

namespace {

// The length of the text (TextLength), and how many of its first bytes are
// below 0x80.
int AsciiTextLength(const char* text, int size, int* ascii) {
  const int len = TextLength(text, size);
  *ascii = 0;
  while (*ascii < len && static_cast<unsigned char>(text[*ascii]) < 0x80) ++*ascii;
  return len;
}

}  // namespace

void AppendTextAsJson(std::string& out, const char* text, int size) {
  int ascii = 0;
  const int len = AsciiTextLength(text, size, &ascii);
  // With no byte from 0x80 up the text is already valid UTF-8, so it is quoted straight from the
  // caller's buffer.
  if (ascii == len) {
    AppendJsonQuoted(out, std::string_view(text, static_cast<size_t>(len)));
  } else {
    AppendJsonQuoted(out, TextToJson(text, size));
  }
}

std::string TextToJson(const char* text, int size) {
  int ascii = 0;
  const int len = AsciiTextLength(text, size, &ascii);
  std::string out(text, static_cast<size_t>(ascii));
  AppendLatin1(out, std::string_view(text + ascii, static_cast<size_t>(len - ascii)));
  return out;
}

void EscapeC1Controls(std::string& json) {
  // In UTF-8 these are 0xC2 followed by 0x80 .. 0x9F, and 0xC2 is never
  // anything but the first byte of a character.
  size_t at = json.find('\xC2');
  if (at == std::string::npos) return;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(json.size() + json.size() / 16);
  size_t from = 0;
  for (; at != std::string::npos; at = json.find('\xC2', at + 1)) {
    // A 0xC2 that ends the string gives 0 here, which fails the range test, so nothing is read
    // past the end.
    const unsigned char next = at + 1 < json.size() ? static_cast<unsigned char>(json[at + 1]) : 0;
    if (next < 0x80 || next > 0x9F) continue;
    out.append(json, from, at - from);
    out += "\\u00";
    out += kHex[next >> 4];
    out += kHex[next & 15];
    from = at + 2;
    ++at;
  }
  out.append(json, from, std::string::npos);
  json.swap(out);
}

bool HasControlChar(std::string_view s) {
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

void AppendLatin1(std::string& out, std::string_view bytes) {
  for (char b : bytes) {
    const unsigned char c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // The top two bits go into the first byte and the low six into the second: 0xE9 becomes 0xC3
      // 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

bool JsonToText(std::string_view utf8, std::string* bytes) {
  // The characters 1 to 0x7F are their own bytes: a run of them is copied.
  size_t ascii = 0;
  while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) - 1u < 0x7Fu) ++ascii;
  bytes->assign(utf8.data(), ascii);
  // Characters U+0080 to U+00FF start with 0xC2 or 0xC3 in UTF-8, so other lead bytes fail. 0xC3
  // 0xA9 gives (3 << 6) | 0x29 = 0xE9. On failure *bytes keeps what was converted so far.
  for (size_t i = ascii; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      *bytes += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      *bytes +=
          static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

void AppendJsonQuoted(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out += '"';
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    // A run of characters written as they are.
    size_t j = i;
    while (j < n) {
      const unsigned char c = static_cast<unsigned char>(p[j]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
      ++j;
    }
    out.append(p + i, j - i);
    if (j == n) break;
    const unsigned char c = static_cast<unsigned char>(p[j]);
    if (c >= 0x80) {
      // UTF-8 (and what is not) is left to the library, which checks it.
      out.resize(start);
      out += nlohmann::ordered_json(std::string(text)).dump();
      return;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        static const char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    i = j + 1;
  }
  out += '"';
}
