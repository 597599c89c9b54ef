// The help-screen loop: a text screen with paging and the screen-code prompt.
#include "entry/help.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/draw.h"
#include "entry/directory.h"
#include "entry/program.h"
#include "entry/screen_text.h"

namespace {

// On the screen menus, a code that leads to no screen yet is marked with
// "*" after it, and a note on row 2 says what the mark means.
void MarkMissingCodes(const uint8_t* text) {
  const std::vector<std::string> rows = TextRows(text);
  bool marked = false;
  for (int r = 3; r < kScreenRows - 2; ++r) {
    for (int col : {0, 40}) {
      const std::string codes = CodesAt(rows[r], col);
      if (codes.empty()) continue;
      const std::string first = codes.substr(0, codes.find(','));
      if (FindCode(first.c_str())) continue;
      ColMsg();
      PutAt(col + static_cast<int>(codes.size()), r, "*", 0);
      marked = true;
    }
  }
  if (marked) {
    ColMsg();
    PutAt(46, 2, "* not built yet: NO SUCH SCREEN", 0);
  }
  ColDesc();
}

// Draws the current help entry's screen.
void DrawHelpScreen() {
  ProgramState& p = Prog();
  const ScreenSource* src = p.current ? p.current->screen() : nullptr;
  if (!src) ErrExit("Help screen not found in HelpLoop()");
  DrawScreen(DefText(src->def), 0);
  const char* id = p.current->screenId;
  if (std::strcmp(id, "TSH210") == 0 || std::strcmp(id, "TSH220") == 0 ||
      std::strcmp(id, "TSH230") == 0)
    MarkMissingCodes(DefText(src->def));
}

}  // namespace

void HelpLoop() {
  ExitKeyScope keys(kDataScreenExitKeys);
  ProgramState& p = Prog();
  DrawHelpScreen();
  RedrawScope redraw(DrawHelpScreen);
  for (;;) {
    ClrLin(0, 23);
    ColMsg();
    PutAt(0, 23, "F1,PGUP=LAST  F2,PGDN=NEXT", 0);
    ScreenCodePrompt();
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
