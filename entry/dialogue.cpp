// The dialogue on a data-entry screen: the record of the current entry is
// read into the work buffer, computed and shown; the operator edits its
// fields, pages away (saving on the way out), re-selects the instance or
// erases the record. The screen procedure hears of each step through the
// events of module_protocol.h, in this order: 0; 1 (repeated) while the
// instance is chosen; 2; 3; 7 per field drawn; per entry 4 and 7, and after
// a change 3 and 7 for the fields redrawn; 5 and 9 when leaving; 2 and 3
// after an erase.
#include "entry/dialogue.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/cursor.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/dialogue_screen.h"
#include "entry/directory.h"
#include "entry/program.h"
#include "entry/recalc.h"

namespace {

// F7 to F10 move as the arrows do; the help screens list them.
const char kStatusLine[] =
    "F1=LAST F2=NEXT F3=SELECT F4=(RE-)SEL F5=ERASE ^R=UNDO FIELD F6=UNDO SCREEN";
const char kSelectLine[] = "F1,PGUP=LAST  F2,PGDN=NEXT  F3=SELECT";
const char kDefaultEraseTitle[] = "ERASE THIS SCREEN";
const char kEraseQuestion[] = "?  IF SURE TYPE \"YES\": ";
const char kMsgNotErased[] = "3-LETTER \"YES\" NOT TYPED, RECORD NOT ERASED";

constexpr int kStatusRow = 23;
// "R" (record on file) and "M" (modified) stand just left of the version
// text on row 0.
constexpr int kVersionCol = 79 - static_cast<int>(std::char_traits<char>::length(kProgramVersion));
constexpr int kExistsMarkerCol = kVersionCol - 3;
constexpr int kChangedMarkerCol = kVersionCol - 2;
// "NOT CALCULATED" ends a blank before the "R".
constexpr int kNotCalculatedCol = kExistsMarkerCol - 15;

// The exit keys of field entry on a data screen: the data-screen set and
// Ctrl-R, which gives the field back the value it had when the screen was
// opened (F6 does the same for the whole screen).
const uint16_t kDialogueExitKeys[] = {kKeyF1,   kKeyPgUp,  kKeyF2, kKeyPgDn, kKeyF3,    kKeyLeft,
                                      kKeyF4,   kKeyRight, kKeyF5, kKeyF6,   kKeyF7,    kKeyHome,
                                      kKeyF8,   kKeyEnd,   kKeyF9, kKeyUp,   kKeyEnter, kKeyF10,
                                      kKeyDown, kKeyCtrlR, 0};

// The record as the visit opened it (read, computed and shown), for Ctrl-R
// and F6; nothing of it is written until the screen is left.
struct OpenedState {
  std::vector<int32_t> num;
  std::vector<char> text;
  int changed = 0;
};
OpenedState& Opened() {
  static OpenedState opened;
  return opened;
}

DialogueScreenLookup& Lookup() {
  static DialogueScreenLookup lookup;
  return lookup;
}

void StatusLine(const char* text) {
  ClrLin(0, kStatusRow);
  ColMsg();
  PutStr(text);
  ColDesc();
}

void MarkReturnChanged() {
  RecBuf& tp = TaxpayerRec();
  if (tp.textSize() > kTpStatusChanged) tp.text[kTpStatusChanged] = 'C';
}

void SaveCopies(RecBuf& rb) {
  std::copy(rb.num.begin(), rb.num.end(), rb.numCopy.begin());
  std::copy(rb.text.begin(), rb.text.end(), rb.textCopy.begin());
}

bool DiffersFromCopies(const RecBuf& rb) {
  return !std::equal(rb.num.begin(), rb.num.end(), rb.numCopy.begin()) ||
         !std::equal(rb.text.begin(), rb.text.end(), rb.textCopy.begin());
}

void WriteMarkers(const RecBuf& rb) {
  ColDesc();
  PutAt(kExistsMarkerCol, 0, rb.exists ? "R" : " ", 1);
  PutAt(kChangedMarkerCol, 0, rb.changed ? "M" : " ", 1);
  if (FiguresNotCalculated()) PutAt(kNotCalculatedCol, 0, kMsgNotCalculated, 0);
}

// GoScreen for a paging key (F1/PgUp previous, F2/PgDn next, F3 prompt);
// -1 for any other key.
int GoForKey(int key) {
  switch (key) {
    case kKeyF1:
    case kKeyPgUp:
      return GoScreen(GoHow::kPrevious);
    case kKeyF2:
    case kKeyPgDn:
      return GoScreen(GoHow::kNext);
    case kKeyF3:
      return GoScreen(GoHow::kPrompt);
    default:
      return -1;
  }
}

// Draws the screen in use again, fields and markers, after a list shown
// over it (the screens found by words).
void RedrawDialogue() {
  if (Scr().def) DrawScreen(DefText(Scr().def), 0);
  DrawAllFields();
  WriteMarkers(Mod().work);
}

// Opens a visit: the screen drawn, the instance chosen when the screen has
// several and none is current, the record read, computed and shown, the
// cursor on the first entry field. False when the operator chose another
// screen during the instance selection.
bool OpenScreen(const DirEntry& entry) {
  // A return changed elsewhere (imported, or with the option off until
  // now) is calculated before any of its figures is shown.
  RecalcIfChanged();
  ModuleState& m = Mod();
  RecBuf& work = m.work;
  MakeCurrent(work);
  // The field a calculation message named, for this visit only.
  const int pendingField = Prog().pendingField;
  Prog().pendingField = 0;

  const DialogueScreen screen = DialogueScreenOf(entry);
  if (!screen.source || !screen.source->def) ErrExit("No screen definition in ScreenDialogue()");
  const uint8_t* def = screen.source->def;
  DrawScreen(DefText(def), 0);

  std::memcpy(m.recordKey, DefGroup(def), kRecordKeySize);
  m.recordKey[kRecordKeySize - 1] = '\0';
  SetRecordSelector(Prog().selector);

  SetScreen(*screen.source);
  SetScreenProc(entry.proc);
  m.pageIndex = screen.pageIndex;
  m.eraseTitle = kDefaultEraseTitle;
  m.selectorField = 0;
  Scr().fieldBase = 0;
  Scr().N = DefFieldCount(def);

  m.instanceFlag = CallScreenProc(kEventOpen);
  if (m.instanceFlag == kMultiInstance && Prog().selector == ' ' && SelectLoop() == 0) return false;

  const int found = GetRec(work, m.recordKey, 0);
  Prog().selector = RecordSelector();
  CallScreenProc(kEventLoaded);
  if (found) SaveCopies(work);
  CallScreenProc(kEventCalc);
  DrawAllFields();
  // A stored record whose computed lines were out of date is written when
  // the screen is left.
  if (found && DiffersFromCopies(work)) work.changed = 1;
  Opened() = OpenedState{work.num, work.text, work.changed};
  FirstField();
  if (const FieldDesc* f = FieldAt(pendingField); f && (f->flags & kFlagEntry)) {
    Scr().curField = pendingField;
    Scr().goalCol = f->col;
  }
  return true;
}

// Puts back what field n (0: every field) held when the screen was opened,
// then recomputes and redraws what changed, as an entry would. A record
// back where it was opened is no longer marked changed.
void RestoreOpened(int n) {
  RecBuf& work = Mod().work;
  const OpenedState& opened = Opened();
  if (opened.num.size() != work.num.size() || opened.text.size() != work.text.size()) return;
  SaveCopies(work);
  if (n == 0) {
    work.num = opened.num;
    work.text = opened.text;
  } else if (const FieldDesc* f = FieldAt(n)) {
    const int at = f->index();
    if (IsNumericType(f->type)) {
      if (at >= 0 && at < static_cast<int>(work.num.size())) work.num[at] = opened.num[at];
    } else {
      for (int k = at - 1; k < at - 1 + f->width; ++k)
        if (k >= 0 && k < static_cast<int>(work.text.size())) work.text[k] = opened.text[k];
    }
  }
  if (!DiffersFromCopies(work)) return;
  MarkReturnChanged();
  work.changed = 1;
  CallScreenProc(kEventCalc);
  DrawChangedFields(Scr().fieldBase + 1);
  if (work.num == opened.num && work.text == opened.text) work.changed = opened.changed;
}

}  // namespace

void SetDialogueScreenLookup(DialogueScreenLookup lookup) {
  Lookup() = std::move(lookup);
}

DialogueScreen DialogueScreenOf(const DirEntry& entry) {
  if (Lookup()) return Lookup()(entry);
  return DialogueScreen{entry.screen(), PageIndexOf(&entry)};
}

void ScreenDialogue() {
  const DirEntry* entry = Prog().current;
  if (!entry) ErrExit("No current entry in ScreenDialogue()");
  RecBuf& work = Mod().work;
  RedrawScope redraw(RedrawDialogue);
  if (!OpenScreen(*entry)) return;

  for (;;) {
    WriteMarkers(work);
    StatusLine(kStatusLine);
    const int key = EnterField();
    if (Scr().entered)
      if (const FieldDesc* f = FieldAt(Scr().curField)) Scr().goalCol = f->col;
    if (MoveCursor(key)) continue;
    if (key == kKeyCtrlR || key == kKeyF6) {
      RestoreOpened(key == kKeyCtrlR ? Scr().curField : 0);
      continue;
    }

    if (key == kKeyF4 && Mod().instanceFlag == kMultiInstance && SaveScreen() == 1) {
      // Another instance of this screen: the selection runs again. An entry
      // chosen by an earlier, refused save is not the screen re-selected.
      Prog().selector = ' ';
      Prog().current = entry;
      if (!OpenScreen(*entry)) return;
      continue;
    }
    const int go = GoForKey(key == kKeyF4 ? kKeyF3 : key);
    if (go >= 0) {
      if (go == 1 && SaveScreen() == 1) return;
      continue;
    }
    if (key == kKeyF5) {
      EraseScreen();
      continue;
    }
    Beep();
  }
}

// The selection prompt's status line, with the letters of the instances
// this return already has ("ON FILE: A C"), so the operator knows which
// letter opens which.
std::string SelectStatusLine() {
  char letters[32] = {};
  SelectorList(letters, Mod().recordKey);
  std::string line = kSelectLine;
  if (!letters[0]) return line + "   NONE ON FILE YET";
  line += "   ON FILE:";
  const bool spaced = std::strlen(letters) <= 13;
  if (!spaced) line += ' ';
  for (const char* l = letters; *l; ++l) {
    if (spaced) line += ' ';
    line += *l;
  }
  return line;
}

int SelectLoop() {
  ExitKeyScope keys(kDataScreenExitKeys);
  const std::string status = SelectStatusLine();
  for (;;) {
    StatusLine(status.c_str());
    const uint16_t answer = CallScreenProc(kEventSelect);
    const int key = Con().lastExitKey;
    if (key == kKeyEnter) return answer;
    const int go = GoForKey(key);
    if (go < 0) {
      Beep();
      continue;
    }
    if (go == 1) return 0;
  }
}

int EnterField() {
  RecBuf& work = Mod().work;
  SaveCopies(work);
  const int key = FieldEntry(kDialogueExitKeys, "u");
  if (Scr().entered && Scr().curField != Mod().selectorField) {
    MarkReturnChanged();
    work.changed = 1;
    SyncFieldCopy(Scr().curField);
    CallScreenProc(kEventCalc);
    DrawChangedFields(Scr().fieldBase + 1);
  }
  return key;
}

int SaveScreen() {
  Scr().checkMsg = nullptr;
  CallScreenProc(kEventCheckSave);
  if (Scr().checkMsg) {
    ShowMsg(Scr().checkMsg, 1);
    return 0;
  }
  // The screen's record and the taxpayer record change together. When they
  // do not fit, nothing is written and the operator stays on the screen
  // with what was typed. The work buffer is kept whole: the saved event
  // of some screens reads another record into it (Form 4562's listed
  // property posts its totals to the front page).
  RecBuf& work = Mod().work;
  RecBuf& tp = TaxpayerRec();
  const RecBuf workBefore = work;
  const RecPlace tpPlace(tp);
  try {
    StoreUnit unit("SaveScreen");
    if (work.changed) StampTaxpayerChange();
    PutRec(work, 0);
    CallScreenProc(kEventSaved);
    SaveTaxpayerIfChanged();
    unit.Commit();
  } catch (const DataFilesFull& full) {
    work = workBefore;
    tpPlace.Restore(tp);
    ShowMsg(full.message, 1);
    return 0;
  }
  WarnIfNearlyFull();
  // The figures of every screen follow what was saved. A pass that does
  // not fit keeps the save and says so; the screens then say "NOT
  // CALCULATED" until a pass succeeds.
  RecalcIfChanged();
  return 1;
}

void EraseScreen() {
  RecBuf& work = Mod().work;
  ClrLin(0, kStatusRow);
  ColMsg();
  PutStr(Mod().eraseTitle.c_str());
  PutStr(kEraseQuestion);
  char answer[4];
  KeyIn(Con().col, Con().row, answer, 3, "u");
  if (std::strcmp(answer, "YES") != 0) {
    ShowMsg(kMsgNotErased, 1);
    return;
  }
  if (work.exists) MarkReturnChanged();
  EraRec(work);
  CallScreenProc(kEventLoaded);
  CallScreenProc(kEventCalc);
  DrawAllFields();
  FirstField();
}
