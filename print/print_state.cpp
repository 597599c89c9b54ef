/*
 * Holds the single print state, built on the first call of Prt() and shared by reference.
 */
#include "print/print_state.h"

#include <algorithm>
#include <cstring>

PrintState::PrintState() {
  for (int g = 0; g < kGroupCount; ++g) groups[g] = InitialGroup(static_cast<GroupId>(g));
  std::fill(std::begin(areas.header), std::end(areas.header), ' ');
  std::fill(std::begin(areas.work), std::end(areas.work), ' ');
  std::fill(std::begin(areas.workNum), std::end(areas.workNum), 0);
}

PrintState& Prt() {
  static PrintState state;
  return state;
}

void PrintReset() {
  Prt() = PrintState{};
}

PrintAreas& Areas() {
  return Prt().areas;
}

// RunEntry calls this before the header fill and the page routine, so text or totals of one page
// do not reach the next.
void ClearWorkAreas() {
  PrintAreas& a = Prt().areas;
  std::fill(std::begin(a.header), std::end(a.header), ' ');
  std::fill(std::begin(a.work), std::end(a.work), ' ');
  std::fill(std::begin(a.workNum), std::end(a.workNum), 0);
}
