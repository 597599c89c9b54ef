#include "core/screens/cursor.h"

#include <cstdlib>

#include "core/console/console.h"
#include "core/screens/screen_state.h"

namespace {

const FieldDesc* EntryField(int n) {
  const FieldDesc* f = FieldAt(n);
  return f && f->isEntry() ? f : nullptr;
}

// Steps from the current field by `step` (+1 or -1) through fields base+1..N
// until an entry field is found; at most one full round.
void StepField(int step) {
  ScreenState& s = Scr();
  const int first = s.fieldBase + 1;
  int n = s.curField;
  for (int tries = s.N - s.fieldBase; tries > 0; --tries) {
    n += step;
    if (n > s.N || n < first) n = step > 0 ? first : s.N;
    if (EntryField(n)) {
      s.curField = n;
      return;
    }
  }
}

void SetGoalToCurrent() {
  if (const FieldDesc* f = FieldAt(Scr().curField)) Scr().goalCol = f->col;
}

// The visited entry field that passes `eligible` and lies on the best row
// (by `rowBetter`), and on that row is the best (by `colBetter`); on a tie
// the field first in table order wins. 0 when no field passes.
template <typename RowBetter, typename ColBetter>
int Search(bool (*eligible)(const FieldDesc&, int col, int row), int col, int row,
           RowBetter rowBetter, ColBetter colBetter) {
  ScreenState& s = Scr();
  int best = 0;
  const FieldDesc* b = nullptr;
  for (int n = s.fieldBase + 1; n <= s.N; ++n) {
    const FieldDesc* f = EntryField(n);
    if (!f || !eligible(*f, col, row)) continue;
    if (!b || rowBetter(f->row, b->row) || (f->row == b->row && colBetter(*f, *b))) {
      best = n;
      b = f;
    }
  }
  return best;
}

bool Above(const FieldDesc& f, int, int row) {
  return f.row < row;
}
bool Below(const FieldDesc& f, int, int row) {
  return f.row > row;
}
bool LeftOnRow(const FieldDesc& f, int col, int row) {
  return f.row == row && f.col < col;
}
bool RightOnRow(const FieldDesc& f, int col, int row) {
  return f.row == row && f.col > col;
}

bool Greater(int a, int b) {
  return a > b;
}
bool Smaller(int a, int b) {
  return a < b;
}

// Up (up = true) or Down, aiming at the goal column.
void Vertical(bool up) {
  ScreenState& s = Scr();
  const FieldDesc* cur = FieldAt(s.curField);
  if (!cur) return;
  const int g = s.goalCol;
  auto nearer = [g](const FieldDesc& a, const FieldDesc& b) {
    return std::abs(a.col - g) < std::abs(b.col - g);
  };
  // Up: the nearest row above, else wrap to the bottom row below.
  // Down: the nearest row below, else wrap to the top row above.
  int n = up ? Search(Above, cur->col, cur->row, Greater, nearer)
             : Search(Below, cur->col, cur->row, Smaller, nearer);
  if (!n)
    n = up ? Search(Below, cur->col, cur->row, Greater, nearer)
           : Search(Above, cur->col, cur->row, Smaller, nearer);
  if (n) s.curField = n;
}

void MoveLeft() {
  ScreenState& s = Scr();
  const FieldDesc* cur = FieldAt(s.curField);
  if (!cur) return LastField();
  auto colGreater = [](const FieldDesc& a, const FieldDesc& b) { return a.col > b.col; };
  int n = Search(LeftOnRow, cur->col, cur->row, Greater, colGreater);
  if (!n) n = Search(Above, cur->col, cur->row, Greater, colGreater);
  if (!n) return LastField();
  s.curField = n;
}

void MoveRight() {
  ScreenState& s = Scr();
  const FieldDesc* cur = FieldAt(s.curField);
  if (!cur) return FirstField();
  auto colSmaller = [](const FieldDesc& a, const FieldDesc& b) { return a.col < b.col; };
  int n = Search(RightOnRow, cur->col, cur->row, Smaller, colSmaller);
  if (!n) n = Search(Below, cur->col, cur->row, Smaller, colSmaller);
  if (!n) return FirstField();
  s.curField = n;
}

}  // namespace

void NextField() {
  StepField(+1);
}

void PrevField() {
  StepField(-1);
}

void FirstField() {
  Scr().curField = Scr().N;
  NextField();
  SetGoalToCurrent();
}

void LastField() {
  Scr().curField = Scr().fieldBase + 1;
  PrevField();
  SetGoalToCurrent();
}

int MoveCursor(int key) {
  switch (key) {
    case kKeyEnter:
      NextField();
      break;
    case kKeyF7:
    case kKeyUp:
      Vertical(true);
      return 1;
    case kKeyF8:
    case kKeyDown:
      Vertical(false);
      return 1;
    case kKeyF9:
    case kKeyLeft:
      MoveLeft();
      break;
    case kKeyF10:
    case kKeyRight:
      MoveRight();
      break;
    case kKeyHome:
      FirstField();
      break;
    case kKeyEnd:
      LastField();
      break;
    default:
      return 0;
  }
  SetGoalToCurrent();
  return 1;
}
