#include "core/console/term_writer.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A capability of the terminal description without its padding: "$<5>",
// "$<2*/>" and the like ask for delays after the sequence on slow serial
// lines and are not bytes to send (vt100 and its kin carry them in cup,
// sgr0, bold, rev and clear). A terminal emulator needs none, and sent
// raw they show as text on the screen.
std::string Cap(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return "";
  std::string out;
  for (const char* p = s; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* q = p + 2;
      while (*q == '.' || *q == '*' || *q == '/' || (*q >= '0' && *q <= '9')) ++q;
      if (*q == '>' && q > p + 2) {
        p = q;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// What a cell shows: its character where printable, a blank for code 0
// (the cleared screen), "?" for any other control character.
char Glyph(uint8_t ch) {
  return ch >= 32 && ch < 127 ? static_cast<char>(ch) : ch == 0 ? ' ' : '?';
}

}  // namespace

void TermWriter::Start(int fd) {
  fd_ = fd;
  cup_ = Cap("cup");
  clear_ = Cap("clear");
  sgr0_ = Cap("sgr0");
  bold_ = Cap("bold");
  rev_ = Cap("rev");
  setaf_ = Cap("setaf");
  setab_ = Cap("setab");
  for (auto& line : cupAt_)
    for (Kept& k : line) k.made = false;
  for (int i = 0; i < 256; ++i) fgOf_[i].made = bgOf_[i].made = false;
  bce_ = tigetflag(const_cast<char*>("bce")) > 0;
  ansiCup_ = cup_ == "\033[%i%p1%d;%p2%dH";
  known_ = false;
}

void TermWriter::Put(const char* s) {
  if (s != nullptr) out_ += s;
}

void TermWriter::Flush() {
  const char* p = out_.data();
  size_t left = out_.size();
  while (left > 0 && fd_ >= 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the terminal is gone; the next read ends the program
    p += n;
    left -= static_cast<size_t>(n);
    written_ += static_cast<size_t>(n);
  }
  out_.clear();
}

// Formatting a sequence through the terminal description takes hundreds
// of instructions; each one an update needs is formatted once.
const char* TermWriter::Param(Kept& kept, const std::string& cap, int a, int b, int params) {
  if (!kept.made) {
    const char* s = params == 2 ? tiparm(cap.c_str(), a, b) : tiparm(cap.c_str(), a);
    kept.text[0] = '\0';
    if (s != nullptr && std::strlen(s) < sizeof kept.text) std::strcpy(kept.text, s);
    kept.made = true;
  }
  return kept.text;
}

void TermWriter::MoveTo(int col, int row) {
  if (col == col_ && row == row_) return;
  if (ansiCup_) {
    // The common form, written without the description's interpreter.
    char seq[16];
    char* p = seq;
    *p++ = '\033';
    *p++ = '[';
    for (int v : {row + 1, col + 1}) {
      if (v >= 10) *p++ = static_cast<char>('0' + v / 10);
      *p++ = static_cast<char>('0' + v % 10);
      *p++ = ';';
    }
    p[-1] = 'H';
    out_.append(seq, static_cast<size_t>(p - seq));
  } else if (!cup_.empty()) {
    Put(Param(cupAt_[row][col], cup_, row, col, 2));
  }
  col_ = col;
  row_ = row;
}

// Changes only what differs: a colour of its own where only colours
// change; the normal attribute first where bold or reverse must go off,
// which the terminal can only do by resetting everything.
void TermWriter::SetAttr(uint8_t attr) {
  if (attr_ == attr) return;
  const TermLook& to = looks_[attr];
  const bool fromKnown = attr_ >= 0;
  const TermLook from = fromKnown ? looks_[attr_] : TermLook{};
  const bool reset = !fromKnown || (from.bold && !to.bold) || (from.reverse && !to.reverse);
  if (reset) Put(sgr0_.c_str());
  if (to.bold && (reset || !from.bold)) Put(bold_.c_str());
  if (to.reverse && (reset || !from.reverse)) Put(rev_.c_str());
  if (to.fg >= 0 && !setaf_.empty() && (reset || from.fg != to.fg))
    Put(Param(fgOf_[to.fg & 255], setaf_, to.fg));
  if (to.bg >= 0 && !setab_.empty() && (reset || from.bg != to.bg))
    Put(Param(bgOf_[to.bg & 255], setab_, to.bg));
  attr_ = attr;
}

void TermWriter::Update(const TermCell (&grid)[kScreenRows][kScreenCols],
                        TermSpan (&dirty)[kScreenRows], int rows, int cols, int col, int row) {
  if (rows > kScreenRows) rows = kScreenRows;
  if (cols > kScreenCols) cols = kScreenCols;
  const bool all = !known_;
  if (all) {
    attr_ = -1;
    // Cleared in the first cell's colour, so that most cells already show.
    SetAttr(grid[0][0].attr);
    Put(clear_.c_str());
    col_ = row_ = 0;
    for (auto& line : shown_)
      for (TermCell& c : line) c = {' ', grid[0][0].attr};
    known_ = true;
  }
  for (int r = 0; r < rows; ++r) {
    const int first = all ? 0 : dirty[r].first;
    const int last = all ? cols - 1 : dirty[r].last < cols ? dirty[r].last : cols - 1;
    for (int c = first; c <= last; ++c) {
      const TermCell& want = grid[r][c];
      TermCell& has = shown_[r][c];
      // Without bce the cleared screen has the terminal's own background,
      // which no attribute names: every cell is written.
      const bool same =
          want.attr == has.attr && (want.ch == has.ch || Glyph(want.ch) == Glyph(has.ch));
      if (same && !(all && !bce_)) continue;
      // The last cell of the terminal is left alone: writing it would
      // scroll the screen on a terminal that wraps at once.
      if (r == LINES - 1 && c == COLS - 1) continue;
      MoveTo(c, r);
      SetAttr(want.attr);
      out_ += Glyph(want.ch);
      has = want;
      // After the last column the terminal's cursor is where its margin
      // rules put it; the next move is absolute.
      col_ = c + 1 < COLS ? c + 1 : -1;
    }
  }
  for (TermSpan& d : dirty) d = TermSpan{};
  if (row >= 0 && col >= 0 && row < rows && col < cols) {
    MoveTo(col, row);
    // The colour of the cell under the cursor, where the next character
    // typed will most likely go: set now, once, it is not sent with every
    // key typed there.
    SetAttr(grid[row][col].attr);
  }
  Flush();
}

void TermWriter::ShowNotice(const char* text, int cols) {
  Put(sgr0_.c_str());
  Put(clear_.c_str());
  for (int c = 0; text[c] != '\0' && c < cols; ++c) out_ += text[c];
  Flush();
  known_ = false;
  attr_ = -1;
  col_ = row_ = -1;
}

void TermWriter::ResetAttributes() {
  if (attr_ < 0 && !known_) return;
  Put(sgr0_.c_str());
  Flush();
  attr_ = -1;
}
