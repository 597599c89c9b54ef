// Amounts as people type them from a W-2 or a 1099: "1,250", "$1,250" and
// "$1,250.00" are the same 1,250 in a whole-dollar field.
#pragma once

extern const char kMsgWholeDollars[];  // "WHOLE DOLLARS ONLY"

// Writes into `out` (room for strlen(typed) + 1) the text of an amount
// field's entry as ParseNum reads it: blanks, thousands commas and a "$" at
// the start (before or after a leading minus sign) are dropped, and for a
// field with no decimals a fraction of zeros (".00") is dropped. Returns
// "WHOLE DOLLARS ONLY" when such a field gets other cents, else null; any
// other fault is left for ParseNum to report. Text that holds no digit, or
// a comma that does not separate thousands ("12,50", "1,2,5"), is copied
// as typed, so that ParseNum refuses it as an invalid number.
const char* AmountText(const char* typed, int decimals, char* out);
