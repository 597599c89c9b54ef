#include "entry/calc_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/console/console.h"
#include "entry/program.h"

namespace {

// The screen code of each message, and for a message that names a line,
// the numeric value the line's field shows (-1: none named).
struct MessageScreen {
  int code;
  const char* screen;
  int value;
};
const MessageScreen kMessageScreens[] = {
    {1, "EIC", -1},   {2, "EICC", 13},  {3, "W2", -1},    {4, "DS", 0},     {5, "WP", -1},
    {6, "8606", -1},  {7, "6251", -1},  {8, "6251", -1},  {9, "6251", -1},  {10, "6251", -1},
    {11, "2210", -1}, {12, "W2", -1},   {13, "CN", -1},   {14, "FN", -1},   {15, "SE", -1},
    {16, "2106", -1}, {17, "4137", -1}, {18, "8606", -1}, {19, "6251", -1},
};

constexpr int kFirstMessageRow = 3;
constexpr int kLastMessageRow = 22;
constexpr int kTagCol = 72;  // "[EICC]" right of the longest message (70 characters)
const char kMessageKeysLine[] = "UP,DOWN=MESSAGE  ENTER=ITS SCREEN";
const uint16_t kMessageKeys[] = {kKeyUp, kKeyDown, kKeyF7, kKeyF8, kKeyEnter, 0};

const MessageScreen* ScreenOf(int code) {
  for (const MessageScreen& m : kMessageScreens)
    if (m.code == code) return &m;
  return nullptr;
}

// The number of the entry field of `entry` that shows numeric value `value`.
int FieldShowing(const DirEntry& entry, int value) {
  const ScreenSource* src = entry.screen();
  if (!src || value < 0) return 0;
  for (int n = 0; n < src->def[0]; ++n) {
    const FieldDesc& f = src->fields[n];
    if ((f.flags & kFlagEntry) && IsNumericType(f.type) && f.index() == value) return n + 1;
  }
  return 0;
}

// Message i on its row, with the screen it leads to, in the entry colour
// when the cursor is on it.
void DrawMessage(int i, bool current) {
  const int code = CalcMessageCodes()[i];
  const int row = std::min(kFirstMessageRow + i, kLastMessageRow);
  char line[81];
  const MessageScreen* m = ScreenOf(code);
  std::snprintf(line, sizeof line, "%-*.*s%s%s%s", kTagCol, kTagCol, CalcMessageText(code),
                m ? "[" : "", m ? m->screen : "", m ? "]" : "");
  if (current) ColEnt();
  PutAt(0, row, line, 80);
  ColDesc();
}

}  // namespace

MessageTarget TargetOfMessage(int code) {
  MessageTarget t;
  const MessageScreen* m = ScreenOf(code);
  if (!m) return t;
  t.entry = FindCode(m->screen);
  if (t.entry) t.field = FieldShowing(*t.entry, m->value);
  return t;
}

uint16_t CalcScreen(uint16_t event) {
  CalcPass(event);
  const int count = std::min(CalcMessageCount(), kLastMessageRow - kFirstMessageRow + 1);
  if (count == 0) return 0;
  ProgramState& p = Prog();
  ExitKeyScope keys(kMessageKeys);
  for (int i = 0; i < count; ++i) DrawMessage(i, i == 0);
  int current = 0;
  for (;;) {
    ClrLin(0, 23);
    ColMsg();
    PutAt(0, 23, kMessageKeysLine, 0);
    ScreenCodePrompt();
    const int key = Con().lastExitKey;
    if (key == kKeyUp || key == kKeyF7 || key == kKeyDown || key == kKeyF8) {
      const int next =
          std::clamp(current + (key == kKeyUp || key == kKeyF7 ? -1 : 1), 0, count - 1);
      DrawMessage(current, false);
      DrawMessage(next, true);
      current = next;
      continue;
    }
    if (p.input[0]) {
      if (GoScreen(GoHow::kTyped)) return 1;
      continue;
    }
    const MessageTarget t = TargetOfMessage(CalcMessageCodes()[current]);
    if (!t.entry) {
      Beep();
      continue;
    }
    ClrLin(0, 23);
    p.current = t.entry;
    p.pendingField = t.field;
    return 1;
  }
}
