// The state of the data-entry program for the whole run, and its end.
#pragma once
#include "core/screens/version.h"
#include "entry/directory.h"


struct ProgramState {
  const DirEntry* current = nullptr;   // the entry being shown
  const DirEntry* previous = nullptr;  // the entry shown before it
  const DirEntry* home = nullptr;      // the entry of "M1"
  char selector = ' ';                 // current instance letter, blank = none
  char input[8] = {};                  // the screen-code input buffer (5 characters)
  bool disketteMode = false;           // "-w"
  bool startAtMenu = false;            // "-m"
  bool warnedNearlyFull = false;       // the 95% warning was shown this run
};

ProgramState& Prog();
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
