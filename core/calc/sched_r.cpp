// Schedule R, credit for the elderly or the disabled ("R010"): the Part I
// box (1 to 9) chooses the initial amount of line 10 and the income limit
// of line 15; the credit of line 21 is 15% of what the nontaxable benefits
// and half the income above the limit leave of line 12. When the return
// files Schedule C, D, E or F and its income is above the worksheet
// threshold, the further credit limit worksheet caps the credit at the tax
// less the child care credit and the alternative minimum tax (Form 6251
// line 15). The final credit goes to Form 1040 line 41 (summary 70).
//
// Values by line: sched_r in sched_e_f_r_se.h. Text: 0 the Part II
// statement (Y/N), 10 name (55), 70 date retired (20), 4 the placeholder
// of the worksheet screen, 5..7 "YES" or "NO " (files Schedule C, D, E or F).
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kMsgMustBe1To9[] = "MUST BE 1 thru 9";
const char kEraseSchedR[] = "ERASE ALL OF SCHEDULE R";

namespace {

using namespace sched_r;

constexpr int kBoxField = 1;
constexpr int kMsg6251ForScheduleR = 10;

// By Part I box 1 to 9.
constexpr int32_t kLine10[9] = {5000, 5000, 7500, 5000, 7500, 7500, 5000, 3750, 3750};
constexpr int32_t kLine15[9] = {7500, 7500, 10000, 10000, 10000, 10000, 10000, 5000, 5000};
// Worksheet line W1 by filing status 1 to 5.
constexpr int32_t kThreshold[5] = {30000, 40000, 20000, 30000, 40000};

int FilingIndex() {
  const int32_t fs = Summary(kSumFilingStatus);
  return fs >= 1 && fs <= 5 ? fs - 1 : 0;
}

void CheckBox() {
  if (CurrentCheckCode() != kCheckBox) return;
  const int32_t box = CurrentRecord().num[kBox];
  if (box < 1 || box > 9) SetCheckMessage(kMsgMustBe1To9);
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();
  t[4] = ' ';
  const int32_t b = v[kBox];
  if (b < 1 || b > 9) {
    for (int k : {kL10, kL11, kL12, kL13a, kL11Box6}) v[k] = 0;
    ClearLines(v, kL13c, kCredit);
    ClearLines(v, kW1, kW2bNolDeduction);
    Summary(kSumElderlyCredit) = 0;
    return;
  }

  v[kL10] = kLine10[b - 1];
  v[kL11Box6] = b == 6 ? 5000 : 0;
  v[kL11] = v[kL11You];
  if (b == 5 || b == 6) v[kL11] = Add32(v[kL11], Add32(v[kL11Spouse], v[kL11Box6]));
  v[kL12] = v[kL11] == 0 ? v[kL10] : Smaller(v[kL10], v[kL11]);

  v[kL13a] = Sub32(Summary(kSumSocSec), Summary(kSumTaxableSocSec));
  v[kL13c] = Add32(v[kL13a], v[kL13b]);
  v[kL14] = FloorZero(Summary(kSumAgi));
  v[kL15] = kLine15[b - 1];
  v[kL16] = FloorZero(Sub32(v[kL14], v[kL15]));
  v[kL17] = v[kL16] / 2;
  v[kL18] = Add32(v[kL13c], v[kL17]);
  v[kL19] = FloorZero(Sub32(v[kL12], v[kL18]));
  v[kL21] = Rate(150, v[kL19]);

  const bool s = FilesScheduleCDEF();
  std::memcpy(t + 5, s ? "YES" : "NO ", 3);
  if (s && CurrentPresent() && !FormPresent(kPresentForm6251)) NoteMessage(kMsg6251ForScheduleR);

  v[kW1] = kThreshold[FilingIndex()];
  v[kW2a] = Summary(kSumTotalIncome);
  v[kW2bBondInterest] = Summary(kSumPrivateBondInterest);
  v[kW2bNolDeduction] = Summary(kSumNolDeduction);
  v[kW2c] = Add32(Add32(v[kW2a], v[kW2bBondInterest]), v[kW2bNolDeduction]);
  if (s && v[kW2c] > v[kW1]) {
    v[kW3] = FloorZero(Sub32(Summary(kSumLine39), Summary(kSumChildCareCredit)));
    v[kW4] = Summary(kSum6251Line15);
    v[kW5] = FloorZero(Sub32(v[kW3], v[kW4]));
    v[kCredit] = Smaller(v[kL21], v[kW5]);
  } else {
    v[kW3] = v[kW4] = v[kW5] = 0;
    v[kCredit] = v[kL21];
  }
  Summary(kSumElderlyCredit) = v[kCredit];
}

}  // namespace

bool FilesScheduleCDEF() {
  for (int k : {121, 122, 123, 124, kSumSchedE, 178, 179, 180, 181})
    if (Summary(k) != 0) return true;
  return FormPresent(kPresentSchedD);
}

uint16_t SchedR(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kEraseSchedR;
      if (Mod().pageIndex == 0) SetFieldCheck(kBoxField, kCheckBox);
      break;
    case kEventCheckField:
      CheckBox();
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
