// Parsing what the operator typed: numbers and dates. Errors are reported
// through the field-check message (Scr().checkMsg).
#pragma once
#include <cstdint>

extern const char kMsgInvalidInteger[];  // "INVALID INTEGER"

// Parses `text` into a value scaled by 10^decimals (decimals 0..9). Blanks
// and tabs are ignored; a minus sign may stand before or after the digits.
// On error sets the field-check message to "INVALID INTEGER" and returns the
// value parsed so far. Errors: a second ".", characters after the number,
// two minus signs, more decimal places than `decimals`, more than 9 digits,
// and a scaled value outside the 32-bit range.
int32_t ParseNum(const char* text, int decimals);

// 1 when `in` is an acceptable date, written to `out` as MM/DD/YY; with
// textAllowed also 1 for free text and for numbers below 10000 or above
// 999999, which are copied to `out` unchanged, blanks and all. `out` needs
// room for 9 bytes and for strlen(in) + 1; it may be `in` itself. Else 0.
// Leaves the field-check message as it found it.
int CheckDate(char* out, const char* in, int textAllowed);
