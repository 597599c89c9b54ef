// The packed form of a screen record, written once for the record layer and
// for the checker. The stream is:
//
//   numeric part: for every index i (ascending) whose value is not 0, the
//     index (one byte below 250; else 250 + (i-250)/250 and (i-250)%250)
//     and the value as 4 bytes little-endian; then 0xFF.
//   text part: the text up to its NUL without trailing blanks; a run of 3
//     or more blanks becomes 0x1F and the run length (pieces of at most
//     255, a remainder of one or two blanks written as blanks); then 0xFF.
//
// Pack writes through `out(byte)`; Unpack reads through `in(&byte)`, which
// returns false when the stream ends early.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/store/records.h"

constexpr uint8_t kPackEnd = 0xFF;
constexpr uint8_t kPackSkip = 0x1F;

// The length of text[0..len) without its trailing blanks, taken 32 and 8
// at a time over the long run of blanks a text area mostly ends in.
inline int TrimmedLength(const char* text, int len) {
  static const char kBlanks[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                   ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                   ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  while (len >= 32 && std::memcmp(text + len - 32, kBlanks, 32) == 0) len -= 32;
  while (len >= 8 && std::memcmp(text + len - 8, kBlanks, 8) == 0) len -= 8;
  while (len > 0 && text[len - 1] == ' ') --len;
  return len;
}

// The length of a text area's text: up to its NUL (or all `size` bytes),
// without trailing blanks.
inline int TextLength(const char* text, int size) {
  if (size <= 0) return 0;
  const void* nul = std::memchr(text, '\0', static_cast<size_t>(size));
  return TrimmedLength(text, nul ? static_cast<int>(static_cast<const char*>(nul) - text) : size);
}

// The most bytes PackRecord writes for rb: six per value, one per
// character, and the two ends.
inline size_t PackedBound(const RecBuf& rb) {
  return static_cast<size_t>(rb.numCount()) * 6 + static_cast<size_t>(rb.textSize()) + 2;
}

// Packs rb; returns true when the record is not empty (a non-zero value or
// a non-blank character).
template <class Out>
bool PackRecord(const RecBuf& rb, Out&& out) {
  bool nonEmpty = false;
  for (int i = 0; i < rb.numCount(); ++i) {
    uint32_t v = static_cast<uint32_t>(rb.num[i]);
    if (v == 0) continue;
    nonEmpty = true;
    if (i < 250) {
      out(static_cast<uint8_t>(i));
    } else {
      out(static_cast<uint8_t>(250 + (i - 250) / 250));
      out(static_cast<uint8_t>((i - 250) % 250));
    }
    for (int b = 0; b < 4; ++b) out(static_cast<uint8_t>(v >> (8 * b)));
  }
  out(kPackEnd);

  const int len = TextLength(rb.text.data(), rb.textSize());
  int i = 0;
  while (i < len) {
    if (rb.text[i] != ' ') {
      nonEmpty = true;
      out(static_cast<uint8_t>(rb.text[i++]));
      continue;
    }
    int run = 0;
    while (i + run < len && rb.text[i + run] == ' ') ++run;
    i += run;
    while (run >= 3) {
      int piece = run > 255 ? 255 : run;
      out(kPackSkip);
      out(static_cast<uint8_t>(piece));
      run -= piece;
    }
    while (run-- > 0) out(static_cast<uint8_t>(' '));
  }
  out(kPackEnd);
  return nonEmpty;
}

// Why an unpack stopped short.
enum class UnpackError { kNone, kShort, kNumericSubscript, kStringSubscript };

// Unpacks into rb (already cleared).
template <class In>
UnpackError UnpackRecord(RecBuf& rb, In&& in) {
  uint8_t b;
  for (;;) {
    if (!in(&b)) return UnpackError::kShort;
    if (b == kPackEnd) break;
    int index = b;
    if (b >= 250) {
      uint8_t low;
      if (!in(&low)) return UnpackError::kShort;
      index = low + 250 * (b - 249);
    }
    if (index >= rb.numCount()) return UnpackError::kNumericSubscript;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      uint8_t part;
      if (!in(&part)) return UnpackError::kShort;
      v |= static_cast<uint32_t>(part) << (8 * k);
    }
    rb.num[index] = static_cast<int32_t>(v);
  }
  int pos = 0;
  for (;;) {
    if (!in(&b)) return UnpackError::kShort;
    if (b == kPackEnd) break;
    if (b == kPackSkip) {
      uint8_t n;
      if (!in(&n)) return UnpackError::kShort;
      pos += n;
      if (pos > rb.textSize()) return UnpackError::kStringSubscript;
      continue;
    }
    // The last byte of the area is its NUL: a character there would leave
    // the text unterminated, so it counts as out of range too.
    if (pos >= rb.textSize() - 1) return UnpackError::kStringSubscript;
    rb.text[pos++] = static_cast<char>(b);
  }
  return UnpackError::kNone;
}
