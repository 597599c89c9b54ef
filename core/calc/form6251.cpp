// Form 6251, the alternative minimum tax ("6251A", screens TS6251A to
// TS6251C). Values: 1 line 1, taxable income (may be negative); 2 line 2,
// net operating loss deduction (kept positive); 3 line 3; lines 4a to 4r in
// 5..22 (4a the standard deduction, 4b to 4e medical, miscellaneous,
// taxes and interest from Schedule A, the rest typed) and 24 line 4s; lines
// 5a to 5i in 26..34 (5f private activity bond interest) and 36 line 5j; 38
// line 6; 39 the alternative tax net operating loss deduction as typed and
// 40 line 7, that deduction limited to 90% of line 6; 41 line 8, the
// alternative minimum taxable income; 42 line 9, the exemption; 43 line
// 10, where its phase-out starts; 44 to 46 lines 11 to 13; 47 line 14; 48
// line 15, the tentative minimum tax; 49 line 16, the foreign tax credit
// (typed); 50 line 17; 51 line 18, the regular tax less the foreign tax
// credit; 53 line 19, the alternative minimum tax.
//
// The pass computes the form whether or not it is on file: a return without
// it whose tax would be positive gets message 7, and its tax is not used.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/form1040.h"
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

constexpr int32_t kRateMedical = 25;     // 2.5% of adjusted gross income
constexpr int32_t kRateNolLimit = 900;   // 90% of line 6
constexpr int32_t kRatePhaseOut = 250;   // 25% of the excess
constexpr int32_t kRateMinimumTax = 210; // 21%

// The filing status as a table index; anything outside 1..5 counts as single.
int StatusIndex() {
  const int32_t status = Summary(kSumFilingStatus);
  return status >= 1 && status <= 5 ? status - 1 : 0;
}

int32_t Abs32(int32_t x) { return x < 0 ? Neg32(x) : x; }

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
