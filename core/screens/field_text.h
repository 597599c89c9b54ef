// Field values as text: moving text fields between the current text area and
// strings, and formatting the current field's value for display.
#pragma once
#include <cstdint>

// Copies at most `width` characters of `text` into the current text area
// from 1-based position `index` and blank-fills the rest of the width.
// Bytes outside the area (the final terminator included) are not written.
void StoreText(int index, int width, const char* text);

// Copies `width` bytes of the current text area from position `index` into
// `out` (width + 1 bytes), each byte below 32 as a blank, and ends it with a
// zero byte. Positions outside the area read as blanks.
void FetchText(char* out, int index, int width);

// Formats the current field's stored value into the display buffer
// (Scr().display) and returns 1 when the number did not fit (0 for text
// fields). Text fields show their width bytes. Numeric fields show width + 1
// cells, the last for the sign, through the tail of "###,###,##0-" (types 3
// and 10) or "###,###,###." with type - 10 zeros and "-" (types 11..19);
// with showZero 0 a zero value shows as blanks.
int FormatField(int showZero);

// The current field's numeric value (0 when its index is outside the area).
int32_t FieldValue();
void SetFieldValue(int32_t v);
