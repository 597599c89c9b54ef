// Form 1040 front page ("1040A"): exemptions (line 6), income (lines 7 to
// 22), adjustments (lines 23 to 29) and adjusted gross income (line 30).
// Nearly every income line is brought in from the schedules and worksheets
// through the summary area; the page posts its totals back there.
#include <algorithm>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/form1040.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

namespace {

using namespace form1040_front;

// Text bytes of "1040A".
constexpr int kTxtYourself = 0;
constexpr int kTxtSpouse = 1;
constexpr int kTxtCapGainMark = 30;  // 4 bytes beside line 14
constexpr int kTxtOtherIncome = 35;  // 21 bytes, the line 21 description

int32_t Pair(int k) {
  return Add32(Summary(k), Summary(k + 1));
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();

  // Line 6: exemptions.
  v[kL6BoxesChecked] = (t[kTxtYourself] == 'Y') + (t[kTxtSpouse] == 'Y');
  v[kL6eExemptions] = SumLines(v, kL6BoxesChecked, kL6OtherDependents);
  Summary(kSumExemptions) = v[kL6eExemptions];

  // Lines 7 to 13.
  v[kL7Wages] = Pair(kSumWages);
  v[kL8TaxableInterest] = Summary(kSumTaxableInterest);
  v[kL9TaxExemptInterest] = Summary(kSumTaxExemptInterest);
  v[kL10Dividends] = Summary(kSumDividends);
  v[kL13Business] = Pair(kSumSchedCProfit);

  // Line 14: Schedule D when it is on file; without it, the capital gain
  // distributions typed here, marked so the reader knows where they came from.
  Summary(kSumCapGainDistributions) = v[kL14CapGainDistributions];
  std::memset(t + kTxtCapGainMark, ' ', 4);
  v[kL14CapitalGain] = Line14CapitalGain();
  if (!FormPresent(kPresentSchedD) && v[kL14CapitalGain] != 0)
    std::memcpy(t + kTxtCapGainMark, "CGD ", 4);

  // Lines 16 to 21.
  v[kL16aPensions] = Summary(kSumPensions);
  v[kL16bTaxablePensions] = Summary(kSumTaxablePensions);
  v[kL17Rents] = Summary(kSumSchedE);
  v[kL18Farm] = Pair(kSumSchedFProfit);
  v[kL20bTaxableSocSec] = Summary(kSumTaxableSocSec);
  // Benefits are shown only when part of them is taxable.
  v[kL20aSocSec] = Summary(kSumTaxableSocSec) != 0 ? Summary(kSumSocSec) : 0;
  const char* tp = TaxpayerRec().text.data();
  std::copy_n(tp + kTpOtherIncomeText, kTpOtherIncomeWidth, t + kTxtOtherIncome);
  v[kL21OtherIncome] = Summary(kSumOtherIncome);

  // Line 22: lines 7, 8 and 10 to 21 (line 9 lies outside the range).
  v[kL22TotalIncome] = SumLines(v, kL7Wages, kL21OtherIncome);
  Summary(kSumOtherAdjustedIncome) = Add32(Add32(v[kL11StateRefunds], v[kL12AlimonyReceived]),
                                           Add32(v[kL15OtherGains], v[kL19Unemployment]));
  Summary(kSumTotalIncome) = v[kL22TotalIncome];

  // Lines 23 to 29.
  v[kL23Reimbursed] = Pair(kSumReimbursed);
  v[kL24aIra] = Summary(kSumIra);
  v[kL24bSpouseIra] = Summary(kSumIra + 1);
  Summary(kSumKeogh) = v[kL26Taxpayer];
  Summary(kSumKeogh + 1) = v[kL26Spouse];
  v[kL26Keogh] = Add32(v[kL26Taxpayer], v[kL26Spouse]);
  Summary(kSumEarlyWithdrawal) = v[kL27EarlyWithdrawal];
  v[kL29Adjustments] = SumLines(v, kL23Reimbursed, kL29WriteIn);
  Summary(kSumOtherAdjustments) = Add32(Add32(v[kL25HealthInsurance], v[kL27EarlyWithdrawal]),
                                        Add32(v[kL28AlimonyPaid], v[kL29WriteIn]));

  // Line 30.
  v[kL30Agi] = Sub32(v[kL22TotalIncome], v[kL29Adjustments]);
  Summary(kSumAgi) = v[kL30Agi];
}

}  // namespace

int32_t Line14CapitalGain() {
  return FormPresent(kPresentSchedD) ? Summary(kSumSchedDLine14)
                                     : Summary(kSumCapGainDistributions);
}

uint16_t Form1040Front(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = "ERASE FRONT PAGE OF 1040";
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
