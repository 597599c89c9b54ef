// Moving the cursor between the entry fields of the current field table.
// Only entry fields after the field base are visited; searches run over the
// table in table order, so ties go to the field that comes first.
#pragma once

// The next entry field after the current one, wrapping to the first.
void NextField();
// The entry field before the current one, wrapping to the last.
void PrevField();
// The first / last entry field; goal column := its column.
void FirstField();
void LastField();

// Applies a cursor key to Scr().curField: Enter (next field), F7/Up, F8/Down,
// F9/Left, F10/Right, Home (first field), End (last field). Returns 1 when
// `key` is one of these, else 0. Up and Down aim at the goal column and keep
// it; the other moves set it to the new field's column.
int MoveCursor(int key);
