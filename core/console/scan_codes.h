// Scan codes of the PC keyboard (US layout) for the bytes a key can give.
#pragma once
#include <cstdint>

// The scan code of the key that yields ASCII byte `c` (control letters
// give their letter's key); 0 when no key of the main block yields it.
int ScanCodeOfAscii(uint8_t c);

// An (ASCII, scan code) pair as the BIOS keyboard service returns it.
constexpr uint16_t BiosPair(int ascii, int scan) {
  return static_cast<uint16_t>((scan & 0xFF) << 8 | (ascii & 0xFF));
}
