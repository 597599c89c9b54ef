// Form 5695, the residential energy credit carryforward ("5695A", screen
// TS5695A; its values are named by line in forms_4562_8606.h): line 1, the
// carryforward from 1986, is typed; lines 2 to 6 come from the tax, the
// credits of Form 1040 lines 40 and 41 and Form 6251 line 15, and line 7,
// the credit, goes to Form 1040. The form is limited by the tentative
// minimum tax, so a Form 5695 on a return without Form 6251 raises
// message 9.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

namespace {

using namespace form5695;

constexpr int kMsgNeed6251 = 9;

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  v[kL2] = Summary(kSumLine39);
  v[kL3] = Add32(Summary(kSumChildCareCredit), Summary(kSumElderlyCredit));
  v[kL4] = FloorZero(Sub32(v[kL2], v[kL3]));
  v[kL5] = Summary(kSum6251Line15);
  if (CurrentPresent() && !FormPresent(kPresentForm6251)) NoteMessage(kMsgNeed6251);
  v[kL6] = FloorZero(Sub32(v[kL4], v[kL5]));
  v[kL7] = Smaller(v[kL1], v[kL6]);
  Summary(kSumEnergyCredit) = v[kL7];
}

}  // namespace

uint16_t Form5695(uint16_t event) {
  if (event == kEventCalc) Calculate();
  return 1;
}
