// The CALC screen of rtedit: the complete calculation, then its messages
// as a list the cursor moves over, each naming the screen it concerns;
// Enter goes to that screen.
#pragma once
#include <cstdint>

#include "entry/directory.h"

// Where a calculation message leads: the entry of the screen concerned and
// the field to open it on (0: its first entry field).
struct MessageTarget {
  const DirEntry* entry = nullptr;
  int field = 0;
};
MessageTarget TargetOfMessage(int code);

// The directory entry's procedure: runs the calculation pass; with
// messages, lets the operator go to the screen of one of them or type a
// screen code. 1 when a screen was chosen (Prog().current names it and
// Prog().pendingField the field), 0 when the screen-code prompt follows as
// after any other screen.
uint16_t CalcScreen(uint16_t event);
