#include "core/screens/draw.h"

#include <algorithm>
#include <cstring>

#include "core/console/console.h"
#include "core/screens/field_text.h"
#include "core/screens/screen_state.h"
#include "core/screens/version.h"
#include "core/store/records.h"

namespace {

const char* const kModeSuffix[] = {nullptr, " -- ADD", " -- DISPLAY/MODIFY", " -- DELETE"};

// Decodes a screen text at the console; returns the column just after the
// rightmost character written on row 0 (0 when none was).
int DecodeText(const uint8_t* text) {
  // A set-row byte goes to the column of the last set-column byte, not to
  // where the last character left the cursor.
  int col = 0;
  int row = 0;
  bool pending = false;  // a position byte not yet applied
  int row0End = 0;
  SetCur(0, 0);
  for (const uint8_t* p = text; *p != kTextEnd; ++p) {
    const uint8_t b = *p;
    if (b >= kTextSetRow && b <= kTextSetRow + kTextMaxRow) {
      row = b - kTextSetRow;
      pending = true;
      continue;
    }
    if (b >= kTextSetCol && b < kTextSetRow) {
      col = b - kTextSetCol;
      pending = true;
      continue;
    }
    if (pending) {
      SetCur(col, row);
      pending = false;
    }
    if (b > kTextDots) {
      for (int k = 0; k < b - kTextDots; ++k) PutChr('.');
    } else {
      bool onRow0 = Con().row == 0;
      PutChr(b);
      if (onRow0 && Con().row == 0) row0End = std::max<int>(row0End, Con().col);
    }
  }
  return row0End;
}

}  // namespace

void DrawScreen(const uint8_t* text, int mode) {
  ColDesc();
  ClrScr();
  const int versionLen = static_cast<int>(std::strlen(kProgramVersion));
  PutAt(79 - versionLen, 0, kProgramVersion, 0);
  SetCur(0, 1);
  for (int k = 0; k < 80; ++k) PutChr('=');

  const int row0End = DecodeText(text);
  if (mode >= 1 && mode <= 3) PutAt(row0End, 0, kModeSuffix[mode], 0);

  ScreenState& s = Scr();
  if (CurrentRef() != 0 && s.banner) {
    s.banner(2);
    ColDesc();
  }
}

void DrawField(int n) {
  LoadField(n);
  if (Scr().cur.num == 0) return;
  auto select = [] {
    if (Scr().cur.flags & kFlagEntry)
      ColEnt();
    else
      ColNent();
  };
  select();
  SetCur(Scr().cur.col, Scr().cur.row);
  if (Scr().cur.check != 0) {
    if (CallScreenProc(kEventShowField) == 0) {
      ColDesc();
      return;
    }
    // The procedure may have drawn elsewhere: back to this field.
    LoadField(n);
    select();
  }
  FormatField(1);
  PutAt(Scr().cur.col, Scr().cur.row, Scr().display, 0);
  ColDesc();
}

void DrawAllFields() {
  for (int n = 1; n <= Scr().N; ++n) DrawField(n);
}

namespace {

// Whether field f's value differs from its copy in the areas.
bool FieldChanged(const FieldDesc& f) {
  const Areas& a = Scr().areas;
  if (f.isNumeric()) {
    int i = f.index();
    if (!a.num || i < 0 || i >= a.numCount) return false;
    return !a.numCopy || a.num[i] != a.numCopy[i];
  }
  for (int k = 0; k < f.width; ++k) {
    int at = f.index() - 1 + k;
    if (!a.text || at < 0 || at >= a.textSize) continue;
    if (!a.textCopy || a.text[at] != a.textCopy[at]) return true;
  }
  return false;
}

}  // namespace

void DrawChangedFields(int first) {
  for (int n = std::max(first, 1); n <= Scr().N; ++n) {
    const FieldDesc* f = FieldAt(n);
    if (f && FieldChanged(*f)) DrawField(n);
  }
}

void SyncFieldCopy(int n) {
  const FieldDesc* f = FieldAt(n);
  Areas& a = Scr().areas;
  if (!f) return;
  if (f->isNumeric()) {
    int i = f->index();
    if (a.num && a.numCopy && i >= 0 && i < a.numCount) a.numCopy[i] = a.num[i];
    return;
  }
  for (int k = 0; k < f->width; ++k) {
    int at = f->index() - 1 + k;
    if (a.text && a.textCopy && at >= 0 && at < a.textSize) a.textCopy[at] = a.text[at];
  }
}
