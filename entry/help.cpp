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

namespace {

constexpr int kCodeColumn = 14;  // width of a code column on the screen menus

// The rows of a screen text as the screen shows them.
std::vector<std::string> TextRows(const uint8_t* text) {
  std::vector<std::string> rows(kScreenRows, std::string(kScreenCols, ' '));
  int col = 0, row = 0, setCol = 0;
  for (; *text; ++text) {
    const uint8_t b = *text;
    if (b >= kTextSetCol && b < kTextSetRow) {
      col = setCol = b - kTextSetCol;
    } else if (b >= kTextSetRow && b <= kTextDots) {
      row = b - kTextSetRow;
      col = setCol;
    } else {
      const int n = b > kTextDots ? b - kTextDots : 1;
      for (int k = 0; k < n && col < kScreenCols; ++k)
        rows[row][col++] = b > kTextDots ? '.' : static_cast<char>(b);
    }
  }
  return rows;
}

// A code column of a screen menu: the codes ("WI,IRA") that start at `col`,
// or "" when the column holds a heading or a note.
std::string CodesAt(const std::string& row, int col) {
  std::string cell = row.substr(col, kCodeColumn);
  const size_t end = cell.find(' ');
  std::string codes = cell.substr(0, end);
  if (codes.empty() || cell.find_first_not_of(' ', codes.size()) != std::string::npos) return "";
  if (col + kCodeColumn >= static_cast<int>(row.size()) || row[col + kCodeColumn] == ' ') return "";
  if (row.compare(col + kCodeColumn, 6, "SCREEN") == 0) return "";
  for (char c : codes)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ',' || c == '?')) return "";
  return codes;
}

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

}  // namespace

void HelpLoop() {
  ExitKeyScope keys(kDataScreenExitKeys);
  ProgramState& p = Prog();
  const ScreenSource* src = p.current ? p.current->screen() : nullptr;
  if (!src) ErrExit("Help screen not found in HelpLoop()");
  DrawScreen(DefText(src->def), 0);
  const char* id = p.current->screenId;
  if (std::strcmp(id, "TSH210") == 0 || std::strcmp(id, "TSH220") == 0 ||
      std::strcmp(id, "TSH230") == 0)
    MarkMissingCodes(DefText(src->def));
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
