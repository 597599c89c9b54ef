// The screen preview: lines scroll up from the bottom of the screen, and
// the "NEXT" prompts page them.
#include "core/console/console.h"
#include "print/print_output.h"
#include "print/print_state.h"

namespace {

constexpr int kPromptRow = 23;

int Upper(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Shows `prompt` on row 23 in the message colour and reads one key.
int Ask(const char* prompt) {
  ClrLin(0, kPromptRow);
  ColMsg();
  PutAt(0, kPromptRow, prompt, 0);
  int key = Upper(GetKey());
  ColDesc();
  return key;
}

void ClearToBottom() {
  ClrScr();
  SetCur(0, kPromptRow);
}

}  // namespace

void WriteScreenLine(const unsigned char* line, int len) {
  for (int k = 0; k < len; ++k) PutChr(line[k] & 0x7F);
  PutChr('\n');
}

int LinePause(int mode) {
  PrintState& p = Prt();
  if (p.device != Device::kScreen) return 1;
  if (mode == 1) {
    if (p.quit || p.skipToPageEnd) return 0;
    if (p.linesLeft-- > 0) return 1;
    for (;;) {
      int key = Ask("NEXT: L=LINE, H=HALF-SCREEN, S,<SP>=SCREEN, P=PAGE;  Q=QUIT:  _\b");
      switch (key) {
        case ' ':
        case 'S':
          p.linesLeft = 22;
          ClrLin(0, kPromptRow);
          return 1;
        case 'H':
          p.linesLeft = 12;
          ClrLin(0, kPromptRow);
          return 1;
        case 'L':
          p.linesLeft = 0;
          ClrLin(0, kPromptRow);
          return 1;
        case 'P':
          p.linesLeft = 23;
          p.skipToPageEnd = true;
          ClearToBottom();
          return 0;
        case 'Q':
          p.quit = true;
          return 0;
        default:
          Beep();
      }
    }
  }
  p.linesLeft = 23;
  // After "Q" nothing more is shown, and there is no page to go on to.
  if (p.quit) return 1;
  if (p.skipToPageEnd) {
    p.skipToPageEnd = false;
    return 1;
  }
  for (;;) {
    int key = Ask("S,P,<SP>=NEXT PAGE, Q=QUIT:  _\b");
    if (key == ' ' || key == 'P' || key == 'S') {
      ClearToBottom();
      return 1;
    }
    if (key == 'Q') {
      p.quit = true;
      return 1;
    }
    Beep();
  }
}
