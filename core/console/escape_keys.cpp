#include "core/console/escape_keys.h"

#include "core/console/scan_codes.h"

namespace {

constexpr int kScanF1 = 59;
constexpr int kScanF7 = 65;

bool IsFinalByte(int b) {
  return b >= 0x40 && b <= 0x7E;
}

// A control sequence: parameter and intermediate bytes up to the final byte.
// Returns the final byte, or -1 when the sequence broke off.
int SkipControlSequence(const NextByte& next) {
  for (int n = 0; n < 32; ++n) {
    int b = next(kEscSequenceMs);
    if (b < 0) return -1;
    if (IsFinalByte(b)) return b;
    if (b < 0x20 || b > 0x3F) return -1;  // not a parameter or intermediate byte
  }
  return -1;
}

}  // namespace

uint16_t DecodeEscape(const NextByte& next) {
  int b = next(kEscFollowMs);
  if (b < 0) return BiosPair(27, ScanCodeOfAscii(27));
  if (b >= '1' && b <= '9') return BiosPair(0, kScanF1 + b - '1');
  if (b == '0') return BiosPair(0, kScanF1 + 9);
  if (b == '[') {
    int final = SkipControlSequence(next);
    if (final == 'Z') return BiosPair(0, kScanF7);  // back-tab (Shift-Tab)
    return kInvalidExtendedKey;
  }
  if (b == 'O') {
    next(kEscSequenceMs);  // the one byte of a single-shift sequence
    return kInvalidExtendedKey;
  }
  // Alt-letter, Esc Esc and the like: one invalid keystroke.
  return kInvalidExtendedKey;
}
