// Schedule R, credit for the elderly or the disabled ("R010"): the Part I
// box (1 to 9) chooses the initial amount of line 10 and the income limit
// of line 15; the credit of line 21 is 15% of what the nontaxable benefits
// and half the income above the limit leave of line 12. When the return
// files Schedule C, D, E or F and its income is above the worksheet
// threshold, the further credit limit worksheet caps the credit at the tax
// less the child care credit and the alternative minimum tax (Form 6251
// line 15). The final credit goes to Form 1040 line 41 (summary 70).
//
// Values: 1 the box; 2 line 10; 21, 22 line 11 your and your spouse's
// taxable disability income, 23 the $5,000 of box 6, 3 line 11; 4 line 12;
// 5 line 13a, 6 line 13b, 7 line 13c; 8 line 14; 9 line 15; 10 line 16;
// 11 line 17; 12 line 18; 13 line 19; 14 line 21; worksheet 30 W1, 40 W2a,
// 41, 42 W2b, 31 W2c, 32 W3, 33 W4, 34 W5, 16 W6. Text: 0 the Part II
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
  const int32_t box = CurrentRecord().num[1];
  if (box < 1 || box > 9) SetCheckMessage(kMsgMustBe1To9);
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();
  t[4] = ' ';
  const int32_t b = v[1];
  if (b < 1 || b > 9) {
    for (int k : {2, 3, 4, 5, 23}) v[k] = 0;
    ClearLines(v, 7, 16);
    ClearLines(v, 30, 42);
    Summary(kSumElderlyCredit) = 0;
    return;
  }

  v[2] = kLine10[b - 1];
  v[23] = b == 6 ? 5000 : 0;
  v[3] = v[21];
  if (b == 5 || b == 6) v[3] = Add32(v[3], Add32(v[22], v[23]));
  v[4] = v[3] == 0 ? v[2] : Smaller(v[2], v[3]);

  v[5] = Sub32(Summary(kSumSocSec), Summary(kSumTaxableSocSec));
  v[7] = Add32(v[5], v[6]);
  v[8] = FloorZero(Summary(kSumAgi));
  v[9] = kLine15[b - 1];
  v[10] = FloorZero(Sub32(v[8], v[9]));
  v[11] = v[10] / 2;
  v[12] = Add32(v[7], v[11]);
  v[13] = FloorZero(Sub32(v[4], v[12]));
  v[14] = Rate(150, v[13]);

  const bool s = FilesScheduleCDEF();
  std::memcpy(t + 5, s ? "YES" : "NO ", 3);
  if (s && CurrentPresent() && !FormPresent(kPresentForm6251)) NoteMessage(kMsg6251ForScheduleR);

  v[30] = kThreshold[FilingIndex()];
  v[40] = Summary(kSumTotalIncome);
  v[41] = Summary(kSumPrivateBondInterest);
  v[42] = Summary(kSumNolDeduction);
  v[31] = Add32(Add32(v[40], v[41]), v[42]);
  if (s && v[31] > v[30]) {
    v[32] = FloorZero(Sub32(Summary(kSumLine39), Summary(kSumChildCareCredit)));
    v[33] = Summary(kSum6251Line15);
    v[34] = FloorZero(Sub32(v[32], v[33]));
    v[16] = Smaller(v[14], v[34]);
  } else {
    v[32] = v[33] = v[34] = 0;
    v[16] = v[14];
  }
  Summary(kSumElderlyCredit) = v[16];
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
