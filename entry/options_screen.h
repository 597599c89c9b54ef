// The basic options screen "TS0100" and its screen procedure.
#pragma once
#include <cstdint>

// Check codes of the options screen's fields (event 4).
constexpr int kCheckColour = 1;      // a colour 0 to 15; accepted colours show at once
constexpr int kCheckSequence = 2;    // a printer command sequence in caret notation
constexpr int kCheckPrintStart = 3;  // printing start 1, 2 or 3
constexpr int kCheckPaper = 4;       // paper of PDF files: L (US Letter) or A (A4)

extern const char kMsgBadColour[];      // "MUST BE 0 THRU 15, SEE IBM MANUAL FOR COLORS"
extern const char kMsgBadSequence[];    // "INVALID COMMAND SEQUENCE"
extern const char kMsgBadPrintStart[];  // "MUST BE 1, 2 OR 3"
extern const char kMsgBadPaper[];       // "MUST BE L OR A"

// Event 0 sets the check codes (and makes field 9 a text field); event 4
// checks an entry by its field's check code; every event answers 1.
uint16_t OptionsScreenProc(uint16_t event);
