// Form 2441, credit for child and dependent care expenses ("2441A"): the
// qualified expenses within the $2,400 limit per qualifying person (two at
// most), the earned income of both spouses, the credit percentage for the
// adjusted gross income, and the credit-limitation worksheet that holds
// the credit to the tax less the alternative minimum tax items. The credit
// goes to Form 1040 line 40.
//
// The record's values and text bytes are named by line in
// forms_2106_4137.h (namespace form2441): screen TS2441A holds lines 1 to
// 8 and the credit, TS2441B the credit-limitation worksheet W1 to WC. The
// typed amounts are the number of persons, the expenses paid, the other
// earned income of lines 3a and 3b, and the 1986 expenses and decimal of
// line 7.
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/form1040.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/screens/screen_def.h"
#include "core/store/taxpayer.h"

const char kErase2441[] = "ERASE ALL OF FORM 2441";

namespace {

using namespace form2441;

constexpr int32_t kLimitPerPerson = 2400;
constexpr int kFilingJoint = 2;
constexpr int kMsgNeed6251 = 8;

// Worksheet line W1 threshold and line W2 amount, by filing status 1..5.
constexpr int32_t kW1Thresholds[] = {112500, 150000, 75000, 112500, 112500};
constexpr int32_t kW2Amounts[] = {30000, 40000, 20000, 30000, 30000};

// The Schedule C, E and F totals whose presence means the return files
// one of those schedules.
constexpr int kScheduleTotals[] = {kSumSchedCGross,      kSumSchedCGross + 1, kSumSchedCProfit,
                                   kSumSchedCProfit + 1, kSumSchedE,          kSumSchedFGross,
                                   kSumSchedFGross + 1,  kSumSchedFProfit,    kSumSchedFProfit + 1};

bool FilesScheduleCDEF() {
  for (int k : kScheduleTotals)
    if (Summary(k) != 0) return true;
  return FormPresent(kPresentSchedD);
}

int FilingIndex() {
  const int32_t fs = Summary(kSumFilingStatus);
  return fs >= 1 && fs <= 5 ? fs - 1 : 0;
}

// Line 5: 30% up to $10,000 of adjusted gross income, one point less for
// each further $2,000 or part of it, 20% above $28,000; 0 without income.
int32_t CreditPercent(int32_t agi) {
  if (agi <= 0) return 0;
  const int32_t c = agi < 10000 ? 10000 : agi > 30000 ? 30000 : agi;
  return 34 - (c - 1) / 2000;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();

  t[kTxCursor] = ' ';

  // Lines 1 and 2: expenses within the limit of two persons at most.
  const int32_t persons = v[kL1] > 2 ? 2 : v[kL1];
  v[kL2Limit] = ScaledProduct(persons, kLimitPerPerson, 1, 0);
  v[kL2] = Smaller(v[kL2Paid], v[kL2Limit]);

  // Lines 3 and 4: earned income, never below 0 (a business loss larger
  // than the wages leaves none).
  v[kL3a] = FloorZero(Add32(Summary(kSumWages), Summary(kSumSelfEmployment)));
  v[kL3b] = FloorZero(Add32(Summary(kSumWages + 1), Summary(kSumSelfEmployment + 1)));
  int32_t earned;
  if (Summary(kSumFilingStatus) == kFilingJoint) {
    v[kL3c] = FloorZero(Smaller(Add32(v[kL3a], v[kL3aOther]), Add32(v[kL3b], v[kL3bOther])));
    earned = v[kL3c];
  } else {
    v[kL3c] = 0;
    v[kL3b] = 0;
    earned = FloorZero(Add32(v[kL3a], v[kL3aOther]));
  }
  v[kL4] = FloorZero(Smaller(v[kL2], earned));

  // Lines 5 to 8: the credit.
  v[kL5] = CreditPercent(Summary(kSumAgi));
  v[kL6] = Rate(ScaledProduct(10, v[kL5], 1, 0), v[kL4]);
  v[kL7] = Rate(ScaledProduct(10, v[kL7Decimal1986], 1, 0), v[kL7Expenses1986]);
  v[kL8] = Add32(v[kL6], v[kL7]);
  v[kDisallowed] = 0;

  // The credit-limitation worksheet.
  const bool schedules = FilesScheduleCDEF();
  std::memcpy(t + kTxSchedules, schedules ? "YES" : "NO ", 3);
  if (schedules && CurrentPresent() && !FormPresent(kPresentForm6251)) NoteMessage(kMsgNeed6251);

  const int fs = FilingIndex();
  v[kW1Threshold] = kW1Thresholds[fs];
  v[kW1TotalIncome] = Summary(kSumTotalIncome);
  v[kW1BondInterest] = Summary(kSumPrivateBondInterest);
  v[kW1NolDeduction] = Summary(kSumNolDeduction);
  v[kW1] = Add32(Add32(v[kW1TotalIncome], v[kW1BondInterest]), v[kW1NolDeduction]);
  ClearLines(v, kW2, kWC);

  bool full = schedules || v[kW1] > v[kW1Threshold];
  if (!full) {
    v[kW2] = kW2Amounts[fs];
    v[kW3] = Sub32(v[kW1], v[kW2]);
    if (v[kW3] > 0) {
      v[kW4] = Summary(kSumLine39);
      v[kW5] = Rate(210, v[kW3]);
      v[kW6] = FloorZero(Sub32(v[kW4], v[kW5]));
      full = v[kW6] < v[kL8];
    }
  }
  if (full) {
    v[kWA] = Summary(kSumLine39);
    v[kWB] = Summary(kSum6251Line15);
    v[kWC] = FloorZero(Sub32(v[kWA], v[kWB]));
    v[kDisallowed] = FloorZero(Sub32(v[kL8], v[kWC]));
  }

  // The credit, to Form 1040 line 40.
  const int32_t disallowed = v[kDisallowed] < 0 ? Neg32(v[kDisallowed]) : v[kDisallowed];
  v[kCredit] = FloorZero(Sub32(v[kL8], disallowed));
  Summary(kSumChildCareCredit) = v[kCredit];
  TaxpayerRec().text[kTpCareCreditLimited] = v[kDisallowed] > 0 && v[kCredit] > 0 ? 'Y' : ' ';
}

}  // namespace

uint16_t Form2441(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kErase2441;
      // The worksheet page has nothing to type: its one entry field is the
      // cursor's place, shown as plain text.
      if (Mod().pageIndex == 1) SetFieldType(1, kTypeText);
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
