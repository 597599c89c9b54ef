// Taxpayer information: adding a taxpayer (mode 1), displaying and
// modifying one (mode 2) and deleting a return (mode 3) on the taxpayer
// screen "TS0010", with the record edit loop and the keep-or-erase question
// the preparer screen shares.
#include "entry/taxpayer_entry.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/areas.h"
#include "core/screens/cursor.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/parse_num.h"
#include "core/screens/picture.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/preparers.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "entry/program.h"
#include "entry/taxpayer_screen.h"

namespace {

const char kEditStatus[] = "     F3=ACCEPT  F5=CANCEL  F7=UP  F8=DOWN  F9=LEFT  F10=RIGHT";
// Reference numbers are five digits in every record key; 0 means no
// taxpayer, and a negative number or one of six digits would make keys
// that collide with other returns.
constexpr int32_t kMaxRef = 99999;
const char kMsgRefRange[] = "REFERENCE NUMBER MUST BE 1 THRU 99999";

void StatusLine(const char* text) {
  ClrLin(0, 23);
  ColMsg();
  PutStr(text);
  ColDesc();
}

// The field display used while browsing: field 1 and fields 2 to N.
void ShowFields() {
  DrawAllFields();
}

// Makes "TS0010" current on the taxpayer record and draws it in `mode`.
void OpenScreen(int mode) {
  const ScreenSource* src = FindScreenDef("TS0010");
  if (!src) ErrExit("Screen TS0010 missing in TaxpayerEntry()");
  SetAreas(AreasOf(TaxpayerRec()));
  DrawScreen(DefText(src->def), mode);
  SetScreen(*src);
  SetScreenProc(TaxpayerScreenProc);
  Scr().fieldBase = 2;
  Scr().N = DefFieldCount(src->def);
  CallScreenProc(0);
}

enum class Step { kDone, kAgain, kChosen };

// Room for what the number step reads (6 characters) or offers.
constexpr int kNumberText = 12;

// The number step of an addition: row 23 offers the next free reference
// number; Enter alone takes it, a number typed is taken instead, F5 or
// Escape end the addition (false). `typed` receives the number as text.
bool OfferedNumber(const FieldDesc& refField, char typed[kNumberText]) {
  static const uint16_t kKeys[] = {kKeyEnter, kKeyF5, kKeyEscape, 0};
  ExitKeyScope keys(kKeys);
  const int32_t offered = NextFreeReference();
  char message[80];
  if (offered > 0)
    std::snprintf(message, sizeof message,
                  "ENTER KEY TAKES NEXT FREE NUMBER %05ld, OR TYPE ANOTHER; F5 TO QUIT",
                  static_cast<long>(offered));
  else
    std::snprintf(message, sizeof message,
                  "ENTER UNASSIGNED TAXPAYER REFERENCE NUMBER; F5 TO QUIT");
  ShowMsg(message, 2);
  KeyIn(refField.col, refField.row, typed, 6, "");
  if (Con().lastExitKey != kKeyEnter) return false;
  if (typed[0] == '\0') {
    if (offered <= 0) return false;
    std::snprintf(typed, kNumberText, "%ld", static_cast<long>(offered));
  }
  return true;
}

// The search step of modes 2 and 3: browse from a typed search key until a
// taxpayer is accepted; kDone when nothing is typed.
Step SearchStep(const FieldDesc& keyField) {
  for (;;) {
    ShowMsg("ENTER PARTIAL OR FULL ALPHABETIC SEARCH KEY, OR PRESS ENTER KEY TO QUIT", 2);
    KeyIn(keyField.col, keyField.row, KeyedText(), 6, "u");
    if (KeyedText()[0] == '\0') return Step::kDone;
    if (Browse(keyField.col, keyField.row, ShowFields)) return Step::kChosen;
  }
}

// Steps 2 to 5: choose the taxpayer by number (or, in modes 2 and 3, by
// search key). kChosen leaves the taxpayer current and its record loaded.
Step NumberStep(int mode) {
  const FieldDesc refField = *FieldAt(kTsRefField);
  char typed[kNumberText];
  if (mode == 1) {
    if (!OfferedNumber(refField, typed)) return Step::kDone;
  } else {
    ShowMsg("ENTER REFERENCE NUMBER, OR PRESS ENTER KEY FOR TAXPAYER ALPHABETIC SEARCH", 2);
    KeyIn(refField.col, refField.row, typed, 6, "");
  }

  int found;
  if (typed[0] != '\0') {
    Scr().checkMsg = nullptr;
    int32_t ref = ParseNum(typed, 0);
    if (Scr().checkMsg) {
      ShowMsg(Scr().checkMsg, 1);
      return Step::kAgain;
    }
    if (mode == 1 && (ref < 1 || ref > kMaxRef)) {
      ShowMsg(kMsgRefRange, 1);
      return Step::kAgain;
    }
    CurrentRef() = ref;
    ColNent();
    PutAt(refField.col, refField.row, Picture("00000-", ref), 0);
    ColDesc();
    found = LoadTaxpayer();
    if (mode == 1 || found) DrawAllFields();
  } else {
    if (SearchStep(*FieldAt(kTsSearchKeyShown)) == Step::kDone) return Step::kDone;
    found = LoadTaxpayer();
  }

  if (mode == 1 && found) {
    ShowMsg("TAXPAYER ALREADY ON FILE", 1);
    ClearTaxpayer();
    DrawAllFields();
    return Step::kAgain;
  }
  if (mode != 1 && !found) {
    ShowMsg("TAXPAYER NOT ON FILE", 1);
    return Step::kAgain;
  }
  return Step::kChosen;
}

void EditTaxpayer(int mode) {
  const std::string oldKey = TaxpayerText(kTpSearchKey);
  for (;;) {
    if (!EditRecord(kEditStatus)) return;
    TaxpayerRec().text[kTpStatusChanged] = 'C';
    StampTaxpayerChange();
    // The taxpayer record and its search entry change together. When they
    // do not fit, nothing is written and the operator stays on the screen
    // with what was typed (F5 cancels).
    const RecPlace place(TaxpayerRec());
    try {
      StoreUnit unit("EditTaxpayer");
      SaveTaxpayer();
      const std::string newKey = TaxpayerText(kTpSearchKey);
      if (mode == 1) {
        PutSrch(newKey.c_str());
      } else if (newKey != oldKey) {
        EraSrch(oldKey.c_str());
        PutSrch(newKey.c_str());
      }
      unit.Commit();
    } catch (const DataFilesFull& full) {
      place.Restore(TaxpayerRec());
      ShowMsg(full.message, 1);
      continue;
    }
    WarnIfNearlyFull();
    if (mode == 1) {
      // Said on the menu the addition returns to, without a key to press.
      char added[40];
      std::snprintf(added, sizeof added, "TAXPAYER %05ld ADDED", static_cast<long>(CurrentRef()));
      Prog().notice = added;
    }
    return;
  }
}

}  // namespace

void TaxpayerEntry(int mode) {
  ExitKeyScope keys(kEnterOnlyExitKeys);
  // The screen writes row 2 itself; no banner of an earlier taxpayer.
  CurrentRef() = 0;
  OpenScreen(mode);
  ClearTaxpayer();
  ClearPrp(Preparer());
  RequestedPreparer() = 0;

  Step step;
  do {
    step = NumberStep(mode);
  } while (step == Step::kAgain);

  if (step == Step::kChosen) {
    if (mode == 3) {
      if (KeepOrErase()) {
        // The search entry and every record of the return go at once.
        StoreUnit unit("TaxpayerEntry");
        EraSrch(TaxpayerText(kTpSearchKey).c_str());
        EraTp();
        unit.Commit();
      }
    } else {
      EditTaxpayer(mode);
    }
  }
  CurrentRef() = 0;
  ClearTaxpayer();
}

int EditRecord(const char* statusLine) {
  ScreenState& s = Scr();
  int changed = 0;
  StatusLine(statusLine);
  FirstField();
  for (;;) {
    const int key = FieldEntry(kDataScreenExitKeys, "u");
    StatusLine(statusLine);
    if (s.entered) {
      changed = 1;
      if (const FieldDesc* f = FieldAt(s.curField)) s.goalCol = f->col;
    } else {
      DrawField(s.curField);
    }
    if (MoveCursor(key)) continue;
    if (key == kKeyF3) {
      s.checkMsg = nullptr;
      if (changed) CallScreenProc(5);
      if (s.checkMsg) {
        ShowMsg(s.checkMsg, 0);
        continue;
      }
      CallScreenProc(3);
      return changed;
    }
    if (key == kKeyF5) return 0;
    Beep();
  }
}

int KeepOrErase(const char* what, const char* notErased) {
  ExitKeyScope keys(kEnterOnlyExitKeys);
  for (;;) {
    StatusLine("     F3=KEEP   F5=ERASE");
    const int key = GetKey();
    if (key == kKeyF3) return 0;
    if (key != kKeyF5) {
      Beep();
      continue;
    }
    ClrLin(0, 23);
    ColMsg();
    PutStr("IF YOU ARE SURE YOU WANT TO ERASE ");
    PutStr(what);
    PutStr(", TYPE \"YES\":  ");
    char answer[4];
    KeyIn(Con().col, 23, answer, 3, "u");
    if (std::strcmp(answer, "YES") == 0) return 1;
    char message[80];
    std::snprintf(message, sizeof message, "3-LETTER \"YES\" NOT TYPED, %s", notErased);
    ShowMsg(message, 1);
  }
}
