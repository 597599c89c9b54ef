// Form 1040 back page ("1040B"): tax computation (lines 31 to 39), credits
// (40 to 47), other taxes (48 to 53), payments (54 to 61) and the refund or
// amount owed (62 to 65). The page runs several times in a calculation pass,
// each time with the amounts the credit forms posted since.
#include <cstdlib>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/form1040.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_d.h"
#include "core/calc/std_deduction.h"
#include "core/calc/summary.h"
#include "core/calc/tax_rate.h"
#include "core/store/taxpayer.h"

namespace {

using namespace form1040_back;

// Text bytes of "1040B".
constexpr int kTxtBoxesFirst = 0;  // 0..3: 65 or over and blind, you and spouse
constexpr int kTxtBoxesLast = 3;
constexpr int kTxtDependent = 4;       // line 32b
constexpr int kTxtNoStandard = 5;      // line 32c
constexpr int kTxtCareCreditMark = 8;  // 3 bytes beside line 40

constexpr int32_t kExemptionAmount = 1900;
constexpr int32_t kParachuteRate = 200;  // 20%

int32_t Pair(int k) {
  return Add32(Summary(k), Summary(k + 1));
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();
  char* tp = TaxpayerRec().text.data();
  const int fs = Summary(kSumFilingStatus);

  // Lines 31 to 33: the larger of itemized and standard deduction. Single
  // and head of household have no spouse boxes to count.
  v[kL31Agi] = Summary(kSumAgi);
  v[kL32bAdjustedEarned] = 0;
  v[kL32bEarnedIncome] = 0;
  int boxes = 0;
  for (int k = kTxtBoxesFirst; k <= kTxtBoxesLast; ++k) boxes += t[k] == 'Y';
  boxes = Smaller(MaxDeductionBoxes(fs), boxes);
  v[kL32aBoxes] = boxes;
  v[kL33aItemized] = Summary(kSumItemized);
  v[kL33bStandard] = 0;
  if (t[kTxtNoStandard] != 'Y') {
    const bool dependent = t[kTxtDependent] == 'Y';
    if (dependent) {
      v[kL32bEarnedIncome] = Add32(Summary(kSumWages), Summary(kSumSelfEmployment));
      v[kL32bAdjustedEarned] = Add32(v[kL32bEarnedIncome], v[kL32bAdjustments]);
    }
    v[kL33bStandard] = StandardDeduction(fs, boxes, dependent, v[kL32bAdjustedEarned]);
  }
  v[kL33aBeforeChoice] = v[kL33aItemized];
  v[kL33bBeforeChoice] = v[kL33bStandard];
  // A tie goes to the standard deduction.
  if (v[kL33aItemized] > v[kL33bStandard]) {
    tp[kTpItemizing] = 'Y';
    v[kL33bStandard] = 0;
  } else {
    tp[kTpItemizing] = 'N';
    v[kL33aItemized] = 0;
  }
  Summary(kSumStandardDeduction) = v[kL33bStandard];

  // Lines 34 to 36.
  v[kL34] = Sub32(Sub32(v[kL31Agi], v[kL33aItemized]), v[kL33bStandard]);
  v[kL35Exemptions] = ScaledProduct(Summary(kSumExemptions), kExemptionAmount, 1, 0);
  const int32_t afterExemptions = Sub32(v[kL34], v[kL35Exemptions]);
  v[kL36TaxableIncome] = FloorZero(afterExemptions);
  Summary(kSumLine34LessExemptions) = afterExemptions;

  // Line 37: an entered Form 8615 tax replaces both the table tax and the
  // Schedule D alternative tax.
  v[kL37Tax] = 0;
  v[kL37SchedDTax] = 0;
  // Capital gain distributions reported without Schedule D are net
  // capital gain all the same: the 28% maximum rate of Schedule D Part IV
  // applies to them.
  int32_t maxRateTax = Summary(kSumSchedDTax);
  if (maxRateTax == 0 && !FormPresent(kPresentSchedD)) {
    const int32_t distributions = Summary(kSumCapGainDistributions);
    maxRateTax = MaximumRateTax(afterExemptions, distributions, distributions, fs);
  }
  if (v[kL37Form8615Tax] == 0) {
    if (maxRateTax == 0)
      v[kL37Tax] = Tax(v[kL36TaxableIncome], fs);
    else
      v[kL37SchedDTax] = maxRateTax;
  }
  Summary(kSumTax) = SumLines(v, kL37Tax, kL37Form8615Tax);
  v[kL39] = SumLines(v, kL37Tax, kL38Form4972);
  Summary(kSumLine39) = v[kL39];

  // Lines 40 to 47.
  std::memcpy(t + kTxtCareCreditMark, tp[kTpCareCreditLimited] == 'Y' ? "AMT" : "   ", 3);
  v[kL40ChildCare] = Summary(kSumChildCareCredit);
  v[kL41Elderly] = Summary(kSumElderlyCredit);
  v[kL42EnergyCarryforward] = Summary(kSumEnergyCredit);
  Summary(kSumForeignTax) = v[kL44ForeignTax];
  v[kL42Credits] = Add32(Add32(v[kL40ChildCare], v[kL41Elderly]),
                         Add32(v[kL42EnergyCarryforward], v[kL42MortgageCredit]));
  v[kL43] = FloorZero(Sub32(v[kL39], v[kL42Credits]));
  v[kL46] = Add32(SumLines(v, kL44ForeignTax, kL45Last), v[kL46NonconventionalFuel]);
  v[kL47] = FloorZero(Sub32(v[kL43], v[kL46]));
  Summary(kSumLine47) = v[kL47];

  // Lines 48 to 53.
  v[kL48SelfEmployment] = Pair(kSumSelfEmploymentTax);
  v[kL49Amt] = Summary(kSumAmt);
  Summary(kSumRecapture) = v[kL50Recapture];
  v[kL51Form4137] = Pair(kSumTipsTax);
  v[kL51TipsTax] = Add32(v[kL51Form4137], v[kL51Rrta]);
  Summary(kSumAdvanceEic) = v[kL53AdvanceEic];
  v[kL53ParachuteTax] = Rate(kParachuteRate, v[kL53ParachutePayments]);
  Summary(kSumParachuteTax) = v[kL53ParachuteTax];
  v[kL53TotalTax] =
      Add32(SumLines(v, kL47, kL52IraTax), Add32(v[kL53AdvanceEic], v[kL53ParachuteTax]));

  // Lines 54 to 61.
  v[kL54Withheld] = Summary(kSumWithheld);
  v[kL56Eic] = Summary(kSumEic);
  v[kL58ExcessFica] = Summary(kSumExcessFica);
  Summary(kSumGasoline) = v[kL59Gasoline];
  Summary(kSumMedicareCredit) = v[kL61MedicareCredit];
  Summary(kSumWindfallProfit) = v[kL61WindfallProfit];
  v[kL61Payments] = Add32(SumLines(v, kL54Withheld, kL60Ric),
                          Add32(v[kL61MedicareCredit], v[kL61WindfallProfit]));

  // Lines 62 to 65: the overpayment is refunded except the part the user
  // wants applied to next year (its sign ignored; more than the overpayment
  // applies all of it).
  ClearLines(v, kL62Overpaid, kL65Owed);
  v[kL65Penalty] = Summary(kSumPenalty);
  const int32_t due = Sub32(Add32(v[kL53TotalTax], v[kL65Penalty]), v[kL61Payments]);
  if (due < 0) {
    v[kL62Overpaid] = Neg32(due);
    // In 64 bits: the absolute value of the most negative entry does not fit 32.
    const int64_t refund = static_cast<int64_t>(v[kL62Overpaid]) - std::llabs(v[kL64WantApplied]);
    v[kL63Refund] = refund > 0 ? static_cast<int32_t>(refund) : 0;
    v[kL64Applied] = Sub32(v[kL62Overpaid], v[kL63Refund]);
    Summary(kSumApplied) = v[kL64Applied];
  } else {
    v[kL65Owed] = due;
    Summary(kSumApplied) = 0;
  }
  Summary(kSumBalance) = Sub32(v[kL65Owed], v[kL63Refund]);
}

}  // namespace

uint16_t Form1040Back(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = "ERASE BACK PAGE OF 1040";
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
