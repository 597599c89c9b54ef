// The terminal backend: keeps its own 80 x 25 grid of (character, attribute)
// cells and lets ncurses only render it. IBM attributes become curses colour
// pairs; ncurses keys become the (ASCII, scan code) pairs of the PC BIOS.
#pragma once
#include <cstdint>
#include <string>

#include "core/console/bios.h"

struct screen;

class CursesBios : public Bios {
 public:
  CursesBios() = default;
  ~CursesBios() override;
  CursesBios(const CursesBios&) = delete;
  CursesBios& operator=(const CursesBios&) = delete;

  // Take over the terminal (raw keys, no echo, keypad, colours). Called by
  // SetMode; idempotent. Throws std::runtime_error when there is no usable
  // terminal.
  void Start();
  bool Started() const { return screen_ != nullptr; }

  void SetMode() override;
  void WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) override;
  void SetCursor(int col, int row) override;
  void Bell() override;
  void ScrollUp(int top, int bottom, uint8_t fill) override;
  void SetBorder(uint8_t colour) override;
  // Waits for a key; after SIGTERM or SIGHUP (see InstallTerminalSignalHandlers)
  // throws ProgramExit{128 + signal} so the program unwinds to main.
  uint16_t ReadKey() override;
  // Restore the terminal; idempotent.
  void Shutdown() override;
  // Bring the terminal up to date with the grid now.
  void Refresh();
  // The terminal switched to an alternate screen, whose contents vanish
  // when the terminal is restored.
  bool UsesAlternateScreen() const { return alternate_; }
  // One row of the grid as text (control characters as blanks).
  std::string RowText(int row) const;

 private:
  struct Cell {
    uint8_t ch;
    uint8_t attr;
  };
  void DrawCell(int col, int row);
  void RedrawAll();
  int PairFor(int fg, int bg);
  uint32_t CellAttributes(uint8_t attr);

  screen* screen_ = nullptr;
  Cell cells_[kScreenRows][kScreenCols] = {};
  int cursorCol_ = 0;
  int cursorRow_ = 0;
  uint8_t border_ = 0;
  bool colour_ = false;
  bool alternate_ = false;
  bool tooSmall_ = false;  // the terminal is below 80 x 24: a notice instead
  bool sixteen_ = false;  // 16 colours: bright ones are colours 8..15
  int maxPairs_ = 0;      // highest usable pair number
  int pairsUsed_ = 0;
  short pairOf_[16][16] = {};  // curses pair of (fg, bg) in curses colours; 0: none yet
};

// SIGTERM and SIGHUP only set a flag that ReadKey checks, so the program
// ends through the normal path (data files closed, terminal restored).
// Idempotent; Start installs them as well.
void InstallTerminalSignalHandlers();
// The signal caught since the handlers were installed, or 0.
int PendingTerminalSignal();

// IBM colour numbers are BGR, curses numbers RGB: bits 0 and 2 swap.
int IbmToCursesColour(int ibm);
// The BIOS (ASCII, scan code) pair for an ncurses key; 0 for keys to ignore.
uint16_t CursesKeyToBios(int key);
