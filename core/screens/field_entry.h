// Field entry: editing the current field, checking what was typed by the
// field's type and the screen procedure, and storing it.
#pragma once
#include <cstdint>

extern const char kMsgNumberTooLong[];  // "NUMBER TOO LONG"
extern const char kMsgYesNo[];          // "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK"
extern const char kMsgTaxSpouse[];      // "MUST BE \"T\" or \"S\""
extern const char kMsgInvalidDate[];    // "INVALID DATE"
extern const char kMsgNotNegative[];    // "MUST NOT BE NEGATIVE"
extern const char kMsgCountRange[];     // "MUST BE 0 THRU 99"

// Edits field Scr().curField of the current table until the operator ends
// the input with a value that passes the checks of its type and, for a field
// with a check code, the screen procedure's event 4; a rejected value beeps,
// shows its message on row 23 and is typed again. Ending without typing
// leaves the value. Input ends on Enter or a key of `exitSet`; the result is
// the last exit key. `options` are the caller's KeyIn options, used when the
// upper-case option of the options block is on.
//
// Afterwards Scr().entered tells whether a value was typed and accepted,
// Scr().typed holds what was typed and Scr().enteredValue the number parsed
// from it (numeric fields). The procedure sees the same at event 4.
int FieldEntry(const uint16_t* exitSet, const char* options);
