// The state of the data-entry program for the whole run, and its end.
#pragma once
#include <string>

#include "core/screens/version.h"
#include "entry/directory.h"

struct ProgramState {
  const DirEntry* current = nullptr;   // the entry being shown
  const DirEntry* previous = nullptr;  // the entry shown before it
  const DirEntry* home = nullptr;      // the entry of "M1"
  char selector = ' ';                 // current instance letter, blank = none
  // The screen-code input buffer: a code of 5 characters, or "?" and words.
  char input[32] = {};
  bool disketteMode = false;      // "-w"
  bool startAtMenu = false;       // "-m"
  bool warnedNearlyFull = false;  // the 95% warning was shown this run
  bool leaveMenus = false;        // a taxpayer was chosen from a list in a menu
  std::string notice;             // said on row 23 when the menu is drawn next
  int pendingField = 0;           // field the next data screen opens on (0: the first)
  void (*redraw)() = nullptr;     // draws the screen in use again after a list over it
};

ProgramState& Prog();

// Makes `redraw` the way the screen in use is drawn again, for the life of
// the guard.
class RedrawScope {
 public:
  explicit RedrawScope(void (*redraw)()) : saved_(Prog().redraw) { Prog().redraw = redraw; }
  ~RedrawScope() { Prog().redraw = saved_; }
  RedrawScope(const RedrawScope&) = delete;
  RedrawScope& operator=(const RedrawScope&) = delete;

 private:
  void (*saved_)();
};
// Back to the start-of-program state (tests).
void ProgramReset();

// The one end procedure: code > 0 normal end with the closing notice and
// status 0, code < 0 status -code, code 0 shuts down and returns (before
// the print program is started). Ends by throwing ProgramExit.
void EndPgm(int code);

// From 95% of the sub-record numbers in use on, says once per run that
// the data files are nearly full.
void WarnIfNearlyFull();

// The main loop; `prompt` false looks up the code already in the input
// buffer first, true prompts for a code.
void RunScreens(bool prompt);
