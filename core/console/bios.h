// The "BIOS" under the console: an 80 x 25 cell screen and a keyboard that
// delivers (ASCII byte, scan code) pairs. The console layer above it is
// written once; two implementations of this interface exist: the ncurses
// terminal (curses_bios) and an in-memory grid with scripted keystrokes for
// tests (memory_bios).
#pragma once
#include <cstdint>

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

class Bios {
 public:
  virtual ~Bios() = default;
  // Set video mode 3 (80 x 25 colour text) and select display page 0.
  virtual void SetMode() = 0;
  // Write `count` cells of `ch` with attribute `attr` from (col,row); the
  // run continues onto the following rows and stops at the end of the screen.
  virtual void WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) = 0;
  // Write the `count` characters of `chars` with attribute `attr` from
  // (col,row), on the same terms: a string in one call rather than one
  // call per character.
  virtual void WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) {
    for (int n = 0; n < count; ++n) WriteCells(col + n, row, chars[n], attr, 1);
  }
  virtual void SetCursor(int col, int row) = 0;
  // Teletype output of the bell character.
  virtual void Bell() = 0;
  // Scroll rows top..bottom (columns 0..79) up one line; the new bottom row
  // is filled with blanks of attribute `fill`.
  virtual void ScrollUp(int top, int bottom, uint8_t fill) = 0;
  virtual void SetBorder(uint8_t colour) = 0;
  // Wait for one keystroke: low byte the ASCII code (0 for an extended key),
  // high byte the scan code.
  virtual uint16_t ReadKey() = 0;
  // Leave the terminal as it was found (curses backend); called on every end.
  virtual void Shutdown() {}
};

// The backend the console writes to. Until one is installed a memory backend
// with an empty script is used, so nothing ever writes through a null pointer.
Bios& TheBios();
// Installs `bios` (not owned); nullptr restores the default memory backend.
void SetBios(Bios* bios);
