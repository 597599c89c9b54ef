// The message list of the calculation pass and the message texts.
#include "core/calc/calc_messages.h"

#include <cstdio>

#include "core/console/console.h"

namespace {

// Entry i is the text of code i + 1, so code 12 reads entry 11, the screen "W2" message.
// Reordering entries changes what codes already stored in "CALC" mean.
const char* const kTexts[kCalcMessageCodes] = {
    "You may qualify for Earned Income Credit.  Go to screen EIC.",
    "You must supply a value for screen EICC, line 2b.",
    "Excess FICA withheld by one employer, obtain refund from employer.",
    "Schedule D line 1 should equal the sum of lines 2b and 9b.",
    "Possible feedback among screens WP, SS, IRA and 8606.  See user manual.",
    "You must complete Form 8606.",
    "You may need to file Form 6251, Alternative Minimum Tax.",
    "You need to complete Form 6251 for Form 2441 Worksheet.",
    "You need to complete Form 6251 for Form 5695.",
    "You need to complete Form 6251 for Schedule R Worksheet.",
    "You may owe a penalty, complete Form 2210 to find out.",
    "Not joint return, but \"S\" (spouse) selected on screen \"W2\"",
    "Not joint return, but \"S\" (spouse) selected on Schedule C",
    "Not joint return, but \"S\" (spouse) selected on Schedule F",
    "Not joint return, but \"S\" (spouse) selected on Schedule SE",
    "Not joint return, but \"S\" (spouse) selected on Form 2106",
    "Not joint return, but \"S\" (spouse) selected on Form 4137",
    "Not joint return, but \"S\" (spouse) selected on Form 8606",
    "Form 6251 Lines 4b thru 4e set to zero since Schedule A not applicable",
};

// Rows 3 to 22 are 20 rows, one for each of the kMaxCalcMessages codes; the pass heading occupies
// rows 0 and 1.
constexpr int kFirstMessageRow = 3;
constexpr int kLastMessageRow = 22;

struct MessageList {
  bool collecting = false;
  bool show = true;  // each new text is written on the screen
  int count = 0;
  int codes[kMaxCalcMessages] = {};
};
MessageList list;

}  // namespace

const char* CalcMessageText(int code) {
  if (code >= 1 && code <= kCalcMessageCodes) return kTexts[code - 1];
  // Shared by all codes without a text: the next such call overwrites the string returned earlier.
  // The longest result takes 32 bytes with its terminator.
  static char unknown[40];
  snprintf(unknown, sizeof unknown, "Calculation message %d", code);
  return unknown;
}

void NoteMessage(int code) {
  if (!list.collecting) return;
  // Modules run several times in one pass and may raise the same code again. A code that came
  // after the list was full is not found here, so it is shown again each time.
  for (int i = 0; i < list.count; ++i) {
    if (list.codes[i] == code) return;
  }
  if (list.count < kMaxCalcMessages) list.codes[list.count++] = code;
  // Tested after the code is stored, so a quiet pass collects the same list.
  if (!list.show) return;
  // The first code goes on row 3; once the list is full every further new
  // code overwrites row 22.
  int row = list.count + kFirstMessageRow - 1;
  if (row > kLastMessageRow) row = kLastMessageRow;
  ColDesc();
  ClrLin(0, row);
  PutAt(0, row, CalcMessageText(code), 0);
}

int CalcMessageCount() {
  return list.count;
}
// Only the first CalcMessageCount() entries are meaningful, and the next StartMessages clears them
// in place.
const int* CalcMessageCodes() {
  return list.codes;
}

void StartMessages(bool show) {
  list = MessageList{};
  list.collecting = true;
  list.show = show;
}

void EndMessages() {
  list.collecting = false;
}

void MessagesReset() {
  list = MessageList{};
}
