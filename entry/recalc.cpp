#include "entry/recalc.h"

#include "core/calc/calc_pass.h"
#include "core/calc/module_protocol.h"
#include "core/console/console.h"
#include "core/screens/screen_state.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

const char kMsgNotCalculated[] = "NOT CALCULATED";

namespace {

// Set when a quiet pass had to be abandoned; cleared by the next that runs.
bool& PassFailed() {
  static bool failed = false;
  return failed;
}

bool MarkedChanged() {
  const RecBuf& tp = TaxpayerRec();
  return CurrentRef() != 0 && tp.textSize() > kTpStatusChanged && tp.text[kTpStatusChanged] == 'C';
}

}  // namespace

bool RecalcWhenLeft() {
  return OptionsBlock()[kOptNoRecalc] != 1;
}

bool RecalcIfChanged() {
  if (!RecalcWhenLeft() || !MarkedChanged()) return true;
  // The pass works in the dialogue's buffers and may touch the screen
  // state; all of it comes back when its update is abandoned.
  ModuleState& m = Mod();
  const RecBuf work = m.work;
  const RecBuf taxpayer = TaxpayerRec();
  RecBuf* const current = m.current;
  char key[kRecordKeySize];
  std::copy(m.recordKey, m.recordKey + kRecordKeySize, key);
  const int page = m.pageIndex;
  const ScreenState screen = Scr();
  try {
    CalcPassQuiet();
  } catch (const DataFilesFull& full) {
    m.work = work;
    TaxpayerRec() = taxpayer;
    std::copy(key, key + kRecordKeySize, m.recordKey);
    m.pageIndex = page;
    Scr() = screen;
    if (current) MakeCurrent(*current);
    PassFailed() = true;
    ShowMsg(full.message, 1);
    return false;
  }
  Scr() = screen;
  if (current) MakeCurrent(*current);
  PassFailed() = false;
  return true;
}

bool FiguresNotCalculated() {
  return MarkedChanged() && (!RecalcWhenLeft() || PassFailed());
}
