// The calculation messages: the list a complete calculation pass collects
// (at most 20 codes, no repeats, in the order first raised) and the texts
// of the codes. Form modules raise a message with NoteMessage; outside a
// pass that does nothing, so the data screen dialogue never shows them.
#pragma once

constexpr int kMaxCalcMessages = 20;   // codes kept in the list and in "CALC"
constexpr int kCalcMessageCodes = 19;  // codes 1..19 have a text

// During a pass: adds `code` to the list unless it is there already and
// shows its text at column 0 of row (codes in the list + 2); once the list
// is full a new code is shown on row 22 and not kept. Outside a pass: nothing.
void NoteMessage(int code);

// The text of message `code`; a code without a text of its own (not 1..19)
// reads "Calculation message N".
const char* CalcMessageText(int code);

// The list of the current pass, or of the last one once it has ended.
int CalcMessageCount();
const int* CalcMessageCodes();

// Used by the pass: StartMessages empties the list and turns collection on
// (showing each new text unless `show` is false), EndMessages turns it off
// and keeps the list for reading.
void StartMessages(bool show = true);
void EndMessages();
// Back to the start-of-program state: no list, no collection (tests).
void MessagesReset();
