// A list to choose from with the cursor: the screens found by words and
// the list of returns. The line under the cursor shows in the entry
// colour; Up/Down (F7/F8) move by a line, PgUp/PgDn (F1/F2) by a page,
// Home/End to the ends; Enter chooses, F3 or Escape leave.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct PickList {
  int top = 4;    // first row of the lines
  int rows = 18;  // rows the lines may use
  std::vector<std::string> lines;
  std::string status;  // row 23, non-entry colour
  int current = 0;     // the line under the cursor
  // Called with any other key; true when it handled the key (it may change
  // `current` or the lines; the list is drawn again).
  std::function<bool(PickList& list, int key)> onKey;
};

// Runs the list until a line is chosen (its index) or the list is left
// (-1). An empty list only beeps at Enter.
int RunPickList(PickList& list);
