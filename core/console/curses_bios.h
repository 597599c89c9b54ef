// The terminal backend: keeps its own 80 x 25 grid of (character, attribute)
// cells, which the terminal writer draws with the sequences of the
// terminal's description; ncurses opens and restores the terminal, reads
// the keys and knows the description. IBM attributes become terminal
// colours; ncurses keys become the (ASCII, scan code) pairs of the PC BIOS.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/console/bios.h"
#include "core/console/term_writer.h"

struct screen;

class CursesBios : public Bios {
 public:
  // The terminal on standard output and input, or on `out` and `in`.
  CursesBios() = default;
  CursesBios(FILE* out, FILE* in) : out_(out), in_(in) {}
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
  void WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) override;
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
  // Bytes the grid's drawing has written to the terminal.
  size_t BytesWritten() const { return writer_.BytesWritten(); }
  // The terminal switched to an alternate screen, whose contents vanish
  // when the terminal is restored.
  bool UsesAlternateScreen() const { return alternate_; }
  // One row of the grid as text (control characters as blanks).
  std::string RowText(int row) const;

 private:
  void RedrawAll();
  template <typename CellAt>
  void Store(int at, int count, CellAt cellAt);
  TermLook LookOf(uint8_t attr) const;
  void UpdateLooks();

  FILE* out_ = stdout;
  FILE* in_ = stdin;
  screen* screen_ = nullptr;
  TermCell cells_[kScreenRows][kScreenCols] = {};
  TermSpan dirty_[kScreenRows];
  TermWriter writer_;
  uint8_t lookColours_[6] = {};  // the colour pairs the looks were made for
  int cursorCol_ = 0;
  int cursorRow_ = 0;
  uint8_t border_ = 0;
  bool colour_ = false;
  bool alternate_ = false;
  bool tooSmall_ = false;  // the terminal is below 80 x 24: a notice instead
  bool sixteen_ = false;   // 16 colours: bright ones are colours 8..15
};

// SIGTERM and SIGHUP only set a flag that ReadKey checks, so the program
// ends through the normal path (data files closed, terminal restored).
// Idempotent; Start installs them as well.
void InstallTerminalSignalHandlers();

// IBM colour numbers are BGR, curses numbers RGB: bits 0 and 2 swap.
int IbmToCursesColour(int ibm);
// The BIOS (ASCII, scan code) pair for an ncurses key; 0 for keys to ignore.
uint16_t CursesKeyToBios(int key);
