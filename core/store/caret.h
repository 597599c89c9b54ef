// Printer command sequences are typed and kept in caret notation: "^"
// followed by one character stands for a control code ("^[" escape, "^M"
// carriage return, "^?" DEL, "^!" the "^" itself); the letter may be typed
// in lower case. Every other character stands for itself.
#pragma once

// Decodes the first `width` characters of `text` (less when it ends before)
// with trailing blanks and tabs removed into `out`, which has room for
// width + 1 bytes. Returns 1, or 0 with `out` empty when a "^" is followed
// by a character that names no code or by the end of the text.
int CaretDecode(char* out, const char* text, int width);
