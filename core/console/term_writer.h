// The terminal writer: brings the terminal up to date with the console's
// grid in as few bytes as it can. It remembers what the terminal shows
// (every cell, the attribute in force and where the cursor stands) and
// writes only the cells that differ, moving the cursor only where the
// writing itself does not take it there, and changing the attribute only
// where a cell needs another one; nothing is reset between updates. The
// sequences come from the terminal's description (terminfo, through
// ncurses); everything an update writes goes out in one write.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/console/bios.h"

// How an IBM attribute shows on the terminal: bold and reverse video, and
// the terminal's foreground and background colour numbers (-1: none, on a
// terminal without colours).
struct TermLook {
  bool bold = false;
  bool reverse = false;
  int fg = -1;
  int bg = -1;
  bool operator==(const TermLook&) const = default;
};

struct TermCell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
};

// The columns of a row written since the last update: first .. last,
// empty while first > last.
struct TermSpan {
  int first = kScreenCols;
  int last = -1;
  void Mark(int from, int to) {
    if (from < first) first = from;
    if (to > last) last = to;
  }
};

class TermWriter {
 public:
  // Reads the sequences of the current terminal description (set_term
  // must have selected it) and writes to `fd`. Until Repaint, nothing is
  // known of the terminal's contents.
  void Start(int fd);
  // The look of every attribute, as the backend maps them.
  void SetLook(uint8_t attr, const TermLook& look) { looks_[attr] = look; }
  // The terminal's contents, attribute and cursor are no longer known
  // (start, resize, another program wrote to it): the next Update clears
  // the screen and writes every cell.
  void Forget() { known_ = false; }
  // Writes the cells of rows 0..rows-1, columns 0..cols-1 of `grid` that
  // differ from what the terminal shows (only within the spans marked in
  // `dirty` unless everything is forgotten), then places the cursor at
  // (col, row). `dirty` is cleared.
  void Update(const TermCell (&grid)[kScreenRows][kScreenCols], TermSpan (&dirty)[kScreenRows],
              int rows, int cols, int col, int row);
  // Clears the screen and shows `text` at the top left; the contents are
  // forgotten afterwards.
  void ShowNotice(const char* text, int cols);
  // The normal attribute again, before the terminal is handed back.
  void ResetAttributes();
  // Bytes written since Start.
  size_t BytesWritten() const { return written_; }

 private:
  // A parameterised sequence, formatted once and kept.
  struct Kept {
    char text[24];
    bool made = false;
  };
  const char* Param(Kept& kept, const std::string& cap, int a, int b = 0, int params = 1);
  void MoveTo(int col, int row);
  void SetAttr(uint8_t attr);
  void Put(const char* s);
  void Flush();

  int fd_ = -1;
  std::string out_;
  size_t written_ = 0;
  // Sequences of the terminal description ("" where it has none).
  std::string cup_, clear_, sgr0_, bold_, rev_, setaf_, setab_;
  bool ansiCup_ = false;  // cup is ESC [ row+1 ; col+1 H
  bool bce_ = false;      // clearing fills with the background in force
  TermLook looks_[256];
  Kept cupAt_[kScreenRows][kScreenCols];
  Kept fgOf_[256], bgOf_[256];

  bool known_ = false;
  TermCell shown_[kScreenRows][kScreenCols];
  int attr_ = -1;            // the attribute in force, -1 unknown
  int col_ = -1, row_ = -1;  // the terminal's cursor, -1 unknown
};
