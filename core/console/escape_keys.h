// Escape sequences that reach the program as separate bytes because the
// terminal description does not know them (Ctrl-Right under TERM=screen,
// Alt-letter, Shift-Up on the Linux console): one whole sequence becomes one
// keystroke, never characters typed into a field. Esc followed by a digit
// is the function key of terminals without them: Esc 1 .. Esc 9 are F1 ..
// F9, Esc 0 is F10.
#pragma once
#include <cstdint>
#include <functional>

// Reads the next byte of the input, waiting at most `timeoutMs`
// milliseconds; -1 when none came in time.
using NextByte = std::function<int(int timeoutMs)>;

// How long a typed key after Esc still counts as its second half.
inline constexpr int kEscFollowMs = 1000;
// How long the bytes of one sequence may lie apart.
inline constexpr int kEscSequenceMs = 50;

// Decodes what follows an Escape byte already read. Returns the BIOS
// (ASCII, scan code) pair: Escape itself when nothing follows, F1..F10 for
// Esc and a digit, F7 for the back-tab sequence, and an invalid extended key
// (which beeps) for any other sequence, all of whose bytes are consumed.
uint16_t DecodeEscape(const NextByte& next);

// The invalid extended key: beeps, is never typed.
inline constexpr uint16_t kInvalidExtendedKey = 0xFF00;
