/*
 * Holds the one screen state that drawing and entry share through Scr(). SetScreen or
 * SetFieldTable fills the field table, from which LoadField copies one descriptor into cur.
 * CallScreenProc passes events to the registered procedure.
 */
#include "core/screens/screen_state.h"

#include <cstring>
#include <utility>

namespace {
// At namespace scope: fields, modules and the leave steps ask for it at
// every turn, and a function's own static is checked for its
// construction on each call.
ScreenState screenState;
}  // namespace

ScreenState& Scr() {
  return screenState;
}

void ScreenReset() {
  // Assigns in place, so references from Scr() stay valid; the procedure and banner hook are
  // dropped too.
  Scr() = ScreenState{};
}

void CopyScreenState(ScreenState& to, const ScreenState& from) {
  to.def = from.def;
  to.fields.assign(from.fields.begin(), from.fields.end());
  to.N = from.N;
  to.fieldBase = from.fieldBase;
  to.curField = from.curField;
  to.goalCol = from.goalCol;
  // Only the pointers are kept: values changed in the record itself are not brought back.
  to.areas = from.areas;
  to.checkMsg = from.checkMsg;
  to.cur = from.cur;
  memcpy(to.display, from.display, sizeof to.display);
  memcpy(to.typed, from.typed, sizeof to.typed);
  to.entered = from.entered;
  to.enteredValue = from.enteredValue;
  memcpy(to.picture, from.picture, sizeof to.picture);
  to.pictureOverflow = from.pictureOverflow;
}

void SetScreen(const ScreenSource& src) {
  ScreenState& s = Scr();
  s.def = src.def;
  SetFieldTable(src.fields, src.def ? DefFieldCount(src.def) : 0);
  s.fieldBase = 0;
  s.curField = 0;
}

void SetFieldTable(const FieldDesc* fields, int count) {
  ScreenState& s = Scr();
  if (fields && count > 0)
    s.fields.assign(fields, fields + count);
  else
    s.fields.clear();
  s.N = static_cast<int>(s.fields.size());
}

// The pointer goes stale when SetFieldTable refills the table; changes made through it reach cur
// only at the next LoadField.
FieldDesc* FieldAt(int n) {
  ScreenState& s = Scr();
  if (n < 1 || n > static_cast<int>(s.fields.size())) return nullptr;
  return &s.fields[n - 1];
}

void SetAreas(const Areas& areas) {
  Scr().areas = areas;
}

void SetScreenProc(ScreenProc proc) {
  Scr().proc = std::move(proc);
}

uint16_t CallScreenProc(uint16_t event) {
  ScreenState& s = Scr();
  // With 1 as the default, FieldEntry still draws a field that has a check code when no procedure
  // is set.
  return s.proc ? s.proc(event) : 1;
}

void SetBannerHook(BannerHook hook) {
  Scr().banner = std::move(hook);
}

void LoadField(int n) {
  ScreenState& s = Scr();
  s.cur = CurField{};
  const FieldDesc* f = FieldAt(n);
  if (!f) return;
  s.cur.num = static_cast<int16_t>(n);
  s.cur.col = f->col;
  s.cur.row = f->row;
  s.cur.width = f->width;
  s.cur.type = f->type;
  s.cur.index = f->index();
  s.cur.check = f->check;
  s.cur.flags = f->flags;
}
