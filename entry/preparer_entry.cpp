// Adding, changing and deleting a paid preparer on the preparer screen
// "TS0050": the preparer is chosen by number (1 to 20, one slot each), then
// edited field by field or erased.
#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/draw.h"
#include "core/screens/parse_num.h"
#include "core/screens/picture.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/preparers.h"
#include "entry/support.h"
#include "entry/taxpayer_entry.h"

namespace {

constexpr int kFieldBase = 1;  // field 1, the number, is typed at the prompt only
constexpr int kFieldCount = 8;
constexpr int kModeAdd = 1;
constexpr int kModeDelete = 3;

const char kStatus[] = "     F3=ACCEPT  F5=CANCEL  F7=UP  F8=DOWN  F9=LEFT  F10=RIGHT";

void UsePreparerAreas() {
  PrpRec& p = Preparer();
  Areas a;
  a.num = p.num;
  a.numCount = kPreparerValues;
  a.text = p.text;
  a.textSize = kPreparerText;
  SetAreas(a);
}

// Asks for a preparer number until one suits the mode: 1 with the slot
// read (or cleared, to add), 0 when the operator gave up.
int ChoosePreparer(int mode) {
  const FieldDesc* numberField = FieldAt(1);
  if (!numberField) ErrExit("No number field in PreparerEntry()");
  for (;;) {
    ShowMsg("ENTER PREPARER NUMBER, OR PRESS ENTER KEY TO QUIT", 2);
    char typed[kDisplaySize];
    const int width =
        numberField->width + 1 < kDisplaySize ? numberField->width + 1 : kDisplaySize - 1;
    KeyIn(numberField->col, numberField->row, typed, width, "n");
    if (typed[0] == '\0') return 0;

    Scr().checkMsg = nullptr;
    const int32_t n = ParseNum(typed, 0);
    if (Scr().checkMsg) {
      ShowMsg(Scr().checkMsg, 1);
      continue;
    }
    if (n < 1 || n > kPreparerSlots) {
      ShowMsg("PREPARER NUMBER OUT OF RANGE", 1);
      continue;
    }
    ColNent();
    PutAt(numberField->col, numberField->row, Picture("00-", n), numberField->width + 1);
    ColDesc();
    RequestedPreparer() = n;
    const int onFile = GetPrp();
    Preparer().num[0] = n;
    if (mode == kModeAdd && onFile) {
      ShowMsg("PREPARER ALREADY ON FILE", 1);
      continue;
    }
    if (mode != kModeAdd && !onFile) {
      ShowMsg("PREPARER NOT ON FILE", 1);
      continue;
    }
    return 1;
  }
}

}  // namespace

void PreparerEntry(int mode) {
  UsePreparerAreas();
  const ScreenSource* src = FindScreenDef("TS0050");
  if (!src) ErrExit("No screen definition in PreparerEntry()");
  DrawScreen(DefText(src->def), mode);
  SetScreen(*src);
  SetScreenProc(nullptr);  // nothing to compute or check: every event answers 1
  Scr().fieldBase = kFieldBase;
  Scr().N = kFieldCount;
  ClearPrp(Preparer());

  if (!ChoosePreparer(mode)) return;
  DrawAllFields();
  if (mode == kModeDelete) {
    if (KeepOrErase("PREPARER", "PREPARER NOT ERASED")) {
      Preparer().num[0] = 0;
      PutPrp();
    }
    return;
  }
  if (EditRecord(kStatus)) PutPrp();
}
