#include "core/console/curses_bios.h"

#include <curses.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/console/console.h"
#include "core/console/escape_keys.h"
#include "core/console/program_exit.h"
#include "core/console/scan_codes.h"

namespace {

volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnTerminalSignal(int sig) {
  gSignal = sig;
}

// How long ReadKey waits before it looks at the signal flag again.
constexpr int kKeyPollMs = 100;
// A read that fails this many times in a row without waiting means the
// terminal is gone (end of file on the input) even if no SIGHUP came.
constexpr int kDeadReadsForHangup = 50;

// Escape sequences the terminfo entry in use may not know: xterm, screen and
// tmux, rxvt and the Linux console disagree about Home, End and F1..F5.
struct KeySequence {
  const char* seq;
  int key;
};
const KeySequence kFallbackSequences[] = {
    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},   {"\033OH", KEY_HOME},
    {"\033[H", KEY_HOME},    {"\033[4~", KEY_END},    {"\033[8~", KEY_END},
    {"\033OF", KEY_END},     {"\033[F", KEY_END},     {"\033[5~", KEY_PPAGE},
    {"\033[6~", KEY_NPAGE},  {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},
    {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},    {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},
    {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},    {"\033[11~", KEY_F(1)},
    {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},  {"\033[21~", KEY_F(10)},
    {"\033[23~", KEY_F(11)}, {"\033[24~", KEY_F(12)},
};

// An extended key the key table does not know: it beeps as invalid.
constexpr uint16_t kUnknownExtended = kInvalidExtendedKey;
const char kEnlargeNotice[] = "Please enlarge the terminal to 80 x 24 or more.";

// Tab and Shift-Tab move between fields as F8 and F7 do.
constexpr uint16_t kTabKey = BiosPair(0, 66);
constexpr uint16_t kBackTabKey = BiosPair(0, 65);

}  // namespace

void InstallTerminalSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the wait for a key wakes up at once
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

int IbmToCursesColour(int ibm) {
  return (ibm & 0xA) | (ibm & 1) << 2 | (ibm & 4) >> 2;
}

uint16_t CursesKeyToBios(int key) {
  if (key >= KEY_F(1) && key <= KEY_F(10)) return BiosPair(0, 59 + key - KEY_F(1));
  if (key == KEY_F(11)) return BiosPair(0, 133);
  if (key == KEY_F(12)) return BiosPair(0, 134);
  // xterm reports shifted F1..F10 as F13..F22 and Ctrl-F1..F10 as F25..F34.
  if (key >= KEY_F(13) && key <= KEY_F(22)) return BiosPair(0, 84 + key - KEY_F(13));
  if (key >= KEY_F(25) && key <= KEY_F(34)) return BiosPair(0, 94 + key - KEY_F(25));
  switch (key) {
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:  // vt220: Find and Select sit where Home and End are
      return BiosPair(0, 71);
    case KEY_UP:
      return BiosPair(0, 72);
    case KEY_PPAGE:
    case KEY_A3:
      return BiosPair(0, 73);
    case KEY_LEFT:
      return BiosPair(0, 75);
    case KEY_B2:
      return BiosPair(0, 76);
    case KEY_RIGHT:
      return BiosPair(0, 77);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return BiosPair(0, 79);
    case KEY_DOWN:
      return BiosPair(0, 80);
    case KEY_NPAGE:
    case KEY_C3:
      return BiosPair(0, 81);
    case KEY_IC:
      return BiosPair(0, 82);
    case KEY_DC:
      return BiosPair(0, 83);
    case KEY_BACKSPACE:
      return BiosPair(8, 14);
    case 9:
      return kTabKey;
    case KEY_BTAB:
      return kBackTabKey;
    case KEY_ENTER:
    case 10:
    case 13:
      return BiosPair(13, 28);
    case KEY_MOUSE:
    case KEY_RESIZE:
    case ERR:
      return 0;
    default:
      break;
  }
  if (key >= 1 && key <= 255) return BiosPair(key, ScanCodeOfAscii(static_cast<uint8_t>(key)));
  if (key == 0) return 0;  // Ctrl-Space / NUL: no key of its own
  return kUnknownExtended;
}

CursesBios::~CursesBios() {
  Shutdown();
}

void CursesBios::Start() {
  if (screen_) return;
  InstallTerminalSignalHandlers();
  SCREEN* s = newterm(nullptr, out_, in_);
  if (!s) throw std::runtime_error("cannot open the terminal (check TERM)");
  set_term(s);
  // A terminal that cannot place the cursor (TERM=dumb) cannot show a
  // full-screen form: refused like an unknown one.
  const char* cup = tigetstr(const_cast<char*>("cup"));
  if (cup == nullptr || cup == reinterpret_cast<const char*>(-1) || *cup == '\0') {
    endwin();
    delscreen(s);
    throw std::runtime_error("cannot open the terminal (check TERM)");
  }
  screen_ = s;
  const char* smcup = tigetstr(const_cast<char*>("smcup"));
  alternate_ = smcup != nullptr && smcup != reinterpret_cast<const char*>(-1) && *smcup != '\0';
  raw();  // Ctrl-C, Ctrl-S and Ctrl-Z are keystrokes like any other
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(50);
  wtimeout(stdscr, kKeyPollMs);
  for (const KeySequence& k : kFallbackSequences)
    if (key_defined(k.seq) == 0) define_key(k.seq, k.key);
  // Shift-Tab as xterm, screen and tmux send it, whatever the terminal
  // description in use calls back-tab.
  define_key("\033[Z", KEY_BTAB);

  colour_ = has_colors();
  sixteen_ = colour_ && tigetnum(const_cast<char*>("colors")) >= 16;
  // ncurses sets the terminal up (alternate screen, keypad mode) in its
  // first refresh; from then on its window stays untouched, so that it
  // never draws again, and the writer draws the grid.
  wrefresh(stdscr);
  std::fflush(out_);
  writer_.Start(fileno(out_));
  UpdateLooks();
  RedrawAll();
}

void CursesBios::Shutdown() {
  if (!screen_) return;
  SCREEN* s = screen_;
  screen_ = nullptr;
  writer_.ResetAttributes();
  endwin();
  delscreen(s);
  std::fflush(out_);
}

TermLook CursesBios::LookOf(uint8_t attr) const {
  int fg = attr & 15;
  int bg = attr >> 4;
  TermLook look;
  if (!colour_) {
    // Monochrome: entry fields in reverse video and computed (non-entry)
    // fields in bold, so the two stay apart whatever colours are chosen.
    const uint8_t* pair = Con().colours;
    const int desc = pair[0] << 4 | pair[1], nonEntry = pair[2] << 4 | pair[3],
              entry = pair[4] << 4 | pair[5];
    if (attr == entry && entry != nonEntry && entry != desc) {
      look.reverse = true;
    } else if (attr == nonEntry && nonEntry != desc) {
      look.bold = true;
    } else if (attr != desc) {
      // Other attributes: light on dark is normal, dark on light is reverse.
      look.bold = (fg & 8) != 0;
      look.reverse = bg > (fg & 7);
    }
    return look;
  }
  if (!sixteen_) {
    // Eight colours: the bright half of the foregrounds comes from bold,
    // backgrounds lose their bright bit.
    look.bold = (fg & 8) != 0;
    fg &= 7;
    bg &= 7;
  }
  // Every cell names its background explicitly, never the terminal default.
  look.fg = IbmToCursesColour(fg);
  look.bg = IbmToCursesColour(bg);
  return look;
}

// The looks of a monochrome terminal follow the colour pairs, which the
// options screen may change while the program runs.
void CursesBios::UpdateLooks() {
  std::memcpy(lookColours_, Con().colours, sizeof lookColours_);
  for (int a = 0; a < 256; ++a)
    writer_.SetLook(static_cast<uint8_t>(a), LookOf(static_cast<uint8_t>(a)));
  writer_.Forget();
}

void CursesBios::RedrawAll() {
  if (!screen_) return;
  // Rows 0..23 must fit (row 24 is never written); a smaller terminal shows
  // one line asking for more room until it is enlarged, then the whole grid.
  tooSmall_ = COLS < kScreenCols || LINES < kScreenRows - 1;
  if (tooSmall_) {
    writer_.ShowNotice(kEnlargeNotice, COLS > 0 ? COLS : 0);
    return;
  }
  writer_.Forget();
}

void CursesBios::Refresh() {
  if (!screen_ || tooSmall_) return;
  if (!colour_ && std::memcmp(lookColours_, Con().colours, sizeof lookColours_) != 0) UpdateLooks();
  int row = cursorRow_ < LINES ? cursorRow_ : LINES - 1;
  int col = cursorCol_ < COLS ? cursorCol_ : COLS - 1;
  writer_.Update(cells_, dirty_, LINES, COLS, col, row);
}

void CursesBios::SetMode() {
  Start();
  for (auto& row : cells_)
    for (TermCell& cell : row) cell = {' ', 7};
  cursorCol_ = cursorRow_ = 0;
  RedrawAll();
}

// Cells `at` .. `at` + count - 1 of the grid (linear, as the adapter's
// memory is: a run past column 79 goes on in the next row, nothing is
// written past the last cell) become `cellAt(n)`; the rows' spans take in
// the cells that changed.
template <typename CellAt>
void CursesBios::Store(int at, int count, CellAt cellAt) {
  int n = 0;
  if (at < 0) {
    n = -at;
    at = 0;
  }
  if (count > kScreenRows * kScreenCols - at + n) count = kScreenRows * kScreenCols - at + n;
  while (n < count) {
    const int r = at / kScreenCols;
    int c = at % kScreenCols;
    const int end = c + (count - n < kScreenCols - c ? count - n : kScreenCols - c);
    TermCell* row = cells_[r];
    int first = kScreenCols, last = -1;
    for (; c < end; ++c, ++n, ++at) {
      const TermCell want = cellAt(n);
      if (row[c].ch == want.ch && row[c].attr == want.attr) continue;
      row[c] = want;
      if (first > c) first = c;
      last = c;
    }
    if (last >= 0) dirty_[r].Mark(first, last);
  }
}

void CursesBios::WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) {
  Store(row * kScreenCols + col, count, [&](int) { return TermCell{ch, attr}; });
}

void CursesBios::WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) {
  Store(row * kScreenCols + col, count, [&](int n) { return TermCell{chars[n], attr}; });
}

void CursesBios::SetCursor(int col, int row) {
  cursorCol_ = col;
  cursorRow_ = row;
}

void CursesBios::Bell() {
  if (!screen_) return;
  beep();
}

void CursesBios::ScrollUp(int top, int bottom, uint8_t fill) {
  if (top < 0) top = 0;
  if (bottom >= kScreenRows) bottom = kScreenRows - 1;
  if (top > bottom) return;
  for (int r = top; r < bottom; ++r) std::memcpy(cells_[r], cells_[r + 1], sizeof cells_[r]);
  for (TermCell& cell : cells_[bottom]) cell = {' ', fill};
  for (int r = top; r <= bottom; ++r) dirty_[r].Mark(0, kScreenCols - 1);
}

void CursesBios::SetBorder(uint8_t colour) {
  // A terminal has no overscan area; the colour is only remembered.
  border_ = colour;
}

uint16_t CursesBios::ReadKey() {
  Start();
  Refresh();
  int deadReads = 0;
  for (;;) {
    if (int sig = gSignal) throw ProgramExit{128 + sig, ""};
    auto began = std::chrono::steady_clock::now();
    int key = wgetch(stdscr);
    if (key == ERR) {
      auto waited = std::chrono::steady_clock::now() - began;
      if (waited < std::chrono::milliseconds(kKeyPollMs / 4) && !gSignal) {
        if (++deadReads >= kDeadReadsForHangup) throw ProgramExit{128 + SIGHUP, ""};
      } else {
        deadReads = 0;
      }
      continue;
    }
    deadReads = 0;
    if (key == KEY_RESIZE) {
      // ncurses clears the terminal for its new size; the grid follows.
      wrefresh(stdscr);
      RedrawAll();
      Refresh();
      continue;
    }
    uint16_t pair = key != 27 ? CursesKeyToBios(key) : DecodeEscape([](int timeoutMs) {
      wtimeout(stdscr, timeoutMs);
      int b = wgetch(stdscr);
      wtimeout(stdscr, kKeyPollMs);
      if (b > 255) ungetch(b);  // a whole key of its own: Escape stands alone
      return b == ERR || b > 255 ? -1 : b;
    });
    // While the enlarge notice hides the screen, a key would go to a field
    // or prompt the operator cannot see: it is dropped (an escape sequence
    // whole).
    if (tooSmall_) continue;
    if (pair) return pair;
  }
}

std::string CursesBios::RowText(int row) const {
  std::string text;
  if (row < 0 || row >= kScreenRows) return text;
  for (const TermCell& cell : cells_[row])
    text += cell.ch >= 32 && cell.ch < 127 ? static_cast<char>(cell.ch) : ' ';
  return text;
}
