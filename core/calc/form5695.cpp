// Form 5695, the residential energy credit carryforward ("5695A", screen
// TS5695A): value 0 line 1, the carryforward from 1986 (typed); 1 line 2,
// the tax; 2 line 3, the credits of Form 1040 lines 40 and 41; 3 line 4; 4
// line 5, Form 6251 line 15; 5 line 6; 9 line 7, the credit, which goes to
// Form 1040. The form is limited by the tentative minimum tax, so a Form
// 5695 on a return without Form 6251 raises message 9.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kMsgNeed6251 = 9;

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  v[1] = Summary(kSumLine39);
  v[2] = Add32(Summary(kSumChildCareCredit), Summary(kSumElderlyCredit));
  v[3] = FloorZero(Sub32(v[1], v[2]));
  v[4] = Summary(kSum6251Line15);
  if (CurrentPresent() && !FormPresent(kPresentForm6251)) NoteMessage(kMsgNeed6251);
  v[5] = FloorZero(Sub32(v[3], v[4]));
  v[9] = Smaller(v[0], v[5]);
  Summary(kSumEnergyCredit) = v[9];
}

}  // namespace

uint16_t Form5695(uint16_t event) {
  if (event == kEventCalc) Calculate();
  return 1;
}
