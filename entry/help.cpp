// The help-screen loop: a text screen with paging and the screen-code prompt.
#include "entry/help.h"

#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/draw.h"
#include "entry/directory.h"
#include "entry/program.h"

void HelpLoop() {
  ExitKeyScope keys(kDataScreenExitKeys);
  ProgramState& p = Prog();
  const ScreenSource* src = p.current ? p.current->screen() : nullptr;
  if (!src) ErrExit("Help screen not found in HelpLoop()");
  DrawScreen(DefText(src->def), 0);
  for (;;) {
    ClrLin(0, 23);
    ColMsg();
    PutAt(0, 23, "F1,PGUP=LAST  F2,PGDN=NEXT", 0);
    PutAt(57, 23, "SCREEN or \"help\" _____", 0);
    KeyIn(74, 23, p.input, 5, "u");
    int key = Con().lastExitKey;
    int chosen;
    if (key == kKeyF1 || key == kKeyPgUp) {
      chosen = GoScreen(GoHow::kPrevious);
    } else if (key == kKeyF2 || key == kKeyPgDn) {
      chosen = GoScreen(GoHow::kNext);
    } else if (!p.input[0]) {
      Beep();
      continue;
    } else {
      chosen = GoScreen(GoHow::kTyped);
    }
    if (chosen) return;
  }
}

uint16_t HelpProc(uint16_t) {
  HelpLoop();
  return 1;
}
