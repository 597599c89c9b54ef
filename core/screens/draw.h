// Drawing screens and field values.
#pragma once
#include <cstdint>

// Draws a screen: clears it, writes the version text at the right of row 0
// and the rule of "=" on row 1, decodes `text` (a definition's text, i.e.
// definition + 8), then for mode 1, 2 or 3 writes " -- ADD",
// " -- DISPLAY/MODIFY" or " -- DELETE" just after the last character written
// on row 0 (leader dots do not count), and finally, when a taxpayer is
// selected (CurrentRef() not 0), the banner on row 2 through the hook.
void DrawScreen(const uint8_t* text, int mode);

// Draws the value of field n of the current table in its colour (zero
// amounts as 0); a field with a check code is drawn only when the screen
// procedure answers event 7 with non-zero. Leaves the description colour.
void DrawField(int n);
// DrawField for fields 1 to N.
void DrawAllFields();
// Draws the fields from `first` to N whose value differs from the copy of
// the areas (the state before the last entry).
void DrawChangedFields(int first);
// Copies field n's value into the copy of the areas, so that
// DrawChangedFields does not draw it again.
void SyncFieldCopy(int n);
