// The in-memory backend: an 80 x 25 grid of (character, attribute) cells, a
// cursor, a beep counter, the border colour, and keystrokes taken from a
// script. Tests drive whole dialogues through it and read the screen back as
// text; tools without a terminal use it to answer every question with Enter.
//
// Script syntax: every byte is one keystroke, except "<...>" tokens:
//   "\r"            Enter (ASCII 13, scan 28)
//   <F1>..<F12>     function keys (extended: ASCII 0, scan 59..68, 133, 134)
//   <S-F1>          shifted F1 (extended, scan 84)
//   <HOME> <UP> <PGUP> <LEFT> <RIGHT> <END> <DOWN> <PGDN> <INS> <DELETE>
//                   keypad keys (extended, scan 71..83)
//   <ESC> <BS> <TAB> <ENTER>
//   <C-A>..<C-Z>    control letters (ASCII 1..26)
//   <LT>            a literal "<"
// Printable bytes carry the scan code of their key on a US keyboard.
#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/console/bios.h"

// ReadKey found the script empty; the message holds the screen dump.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MemoryBios : public Bios {
 public:
  explicit MemoryBios(std::string_view script = "");

  void SetMode() override;
  void WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) override;
  void WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) override;
  void SetCursor(int col, int row) override;
  void Bell() override;
  void ScrollUp(int top, int bottom, uint8_t fill) override;
  void SetBorder(uint8_t colour) override;
  uint16_t ReadKey() override;

  // Replace or extend the keystrokes still to be read. A malformed token
  // throws std::invalid_argument and leaves the script unchanged.
  void SetScript(std::string_view script);
  void AppendScript(std::string_view script);
  // Keystrokes not yet read.
  size_t ScriptLeft() const { return keys_.size(); }
  // When set, an empty script answers Enter forever instead of throwing.
  void SetEnterWhenExhausted(bool on) { enterForever_ = on; }

  // One row as 80 characters; character code 0 reads as a blank.
  std::string RowText(int row) const;
  // All 25 rows, each followed by a newline.
  std::string Dump() const;
  uint8_t CharAt(int col, int row) const;
  uint8_t AttrAt(int col, int row) const;
  int CursorCol() const { return cursorCol_; }
  int CursorRow() const { return cursorRow_; }
  int Beeps() const { return beeps_; }
  uint8_t Border() const { return border_; }

  // The (ASCII, scan) pairs a script stands for; throws std::invalid_argument.
  static std::deque<uint16_t> ParseScript(std::string_view script);

 private:
  struct Cell {
    uint8_t ch;
    uint8_t attr;
  };
  Cell cells_[kScreenRows][kScreenCols];
  int cursorCol_ = 0;
  int cursorRow_ = 0;
  int beeps_ = 0;
  uint8_t border_ = 0;
  bool enterForever_ = false;
  std::deque<uint16_t> keys_;
};
