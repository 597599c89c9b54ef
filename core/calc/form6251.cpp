// Form 6251, the alternative minimum tax ("6251A", screens TS6251A to
// TS6251C; its values are named by line in forms_4562_8606.h). Line 1 is
// the taxable income (may be negative), line 2 the net operating loss
// deduction (kept positive); of the adjustments of line 4, 4a is the
// standard deduction and 4b to 4e are medical, miscellaneous, taxes and
// interest from Schedule A, the rest typed; 5f is the private activity
// bond interest; line 7 is the alternative tax net operating loss
// deduction as typed, limited to 90% of line 6; line 16, the foreign tax
// credit, is typed.
//
// The pass computes the form whether or not it is on file: a return without
// it whose tax would be positive gets message 7, and its tax is not used.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/form1040.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kErase6251[] = "ERASE ALL OF FORM 6251";

namespace {

using namespace form6251;

constexpr int kMsgMayNeed6251 = 7;
constexpr int kMsgNoScheduleA = 19;

// Exemption and the income above which it is reduced, by filing status 1..5.
constexpr int32_t kExemption[] = {30000, 40000, 20000, 30000, 40000};
constexpr int32_t kPhaseOut[] = {112500, 150000, 75000, 112500, 150000};

constexpr int32_t kRateMedical = 25;      // 2.5% of adjusted gross income
constexpr int32_t kRateNolLimit = 900;    // 90% of line 6
constexpr int32_t kRatePhaseOut = 250;    // 25% of the excess
constexpr int32_t kRateMinimumTax = 210;  // 21%

// The filing status as a table index; anything outside 1..5 counts as single.
int StatusIndex() {
  const int32_t status = Summary(kSumFilingStatus);
  return status >= 1 && status <= 5 ? status - 1 : 0;
}

int32_t Abs32(int32_t x) {
  return x < 0 ? Neg32(x) : x;
}

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  const bool present = CurrentPresent();
  v[kL1] = Summary(kSumLine34LessExemptions);
  v[kL2] = Abs32(v[kL2]);
  Summary(kSumNolDeduction) = v[kL2];
  v[kL3] = Add32(v[kL1], v[kL2]);
  v[kL4a] = Summary(kSumStandardDeduction);
  if (TaxpayerRec().text[kTpItemizing] == 'Y') {
    v[kL4b] = Smaller(Summary(kSumSchedALine4), Rate(kRateMedical, FloorZero(Summary(kSumAgi))));
    v[kL4c] = Summary(kSumSchedALine24);
    v[kL4d] = Summary(kSumSchedALine8);
    v[kL4e] = Summary(kSumSchedALine12b);
  } else {
    ClearLines(v, kL4b, kL4e);
    if (present && Summary(kSumItemized) != 0) NoteMessage(kMsgNoScheduleA);
  }
  v[kL4s] = SumLines(v, kL4a, kL4r);
  v[kL5j] = SumLines(v, kL5a, kL5i);
  Summary(kSumPrivateBondInterest) = v[kL5f];
  v[kL6] = Add32(Add32(v[kL3], v[kL4s]), v[kL5j]);
  v[kL7] = Smaller(Rate(kRateNolLimit, v[kL6]), v[kL7Typed]);
  v[kL8] = Sub32(v[kL6], v[kL7]);
  v[kL9] = kExemption[StatusIndex()];
  v[kL10] = kPhaseOut[StatusIndex()];
  v[kL11] = FloorZero(Sub32(v[kL8], v[kL10]));
  v[kL12] = Rate(kRatePhaseOut, v[kL11]);
  v[kL13] = FloorZero(Sub32(v[kL9], v[kL12]));
  v[kL14] = FloorZero(Sub32(v[kL8], v[kL13]));
  v[kL15] = Rate(kRateMinimumTax, v[kL14]);
  Summary(kSum6251Line15) = v[kL15];
  v[kL17] = Sub32(v[kL15], v[kL16]);
  v[kL18] = Sub32(Summary(kSumTax), Summary(kSumForeignTax));
  v[kL19] = FloorZero(Sub32(v[kL17], v[kL18]));
  if (present) {
    Summary(kSumAmt) = v[kL19];
  } else {
    if (v[kL19] > 0) NoteMessage(kMsgMayNeed6251);
    Summary(kSumAmt) = 0;
  }
  UpdatePresentBit(kPresentForm6251);
}

}  // namespace

uint16_t Form6251(uint16_t event) {
  if (event == kEventOpen) Mod().eraseTitle = kErase6251;
  if (event == kEventCalc) Calculate();
  return 1;
}
