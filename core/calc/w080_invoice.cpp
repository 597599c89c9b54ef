// The client invoice ("W080"): the balance due or refund of the return,
// the four 1988 estimated tax payments (a quarter each of the tax subject
// to the Form 2210 exception, less what is applied from the 1987
// overpayment) and the preparer's charges.
//
// Record layout: value 0 amount payable, 1 amount refundable, 2 tax
// subject to the Form 2210 exception, 3 overpayment applied to 1988
// estimated tax, 10..13 payments due 04/15/88, 06/15/88, 09/15/88 and
// 01/16/89; 20 preparation fee, 21 and 22 other charges (descriptions at
// text 0 and 30), 29 total charges; remarks from text 60.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

enum : int {
  kPayable = 0,
  kRefundable = 1,
  kEstimateBase = 2,
  kApplied = 3,
  kPayments = 10,  // four values
  kFee = 20,
  kOtherCharge2 = 22,
  kTotalCharges = 29,
};

// The cumulative share of the year's estimate due by each payment, in
// tenths of a percent.
constexpr int32_t kCumulativeShare[] = {250, 500, 750, 1000};

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  v[kPayable] = 0;
  v[kRefundable] = 0;
  if (Summary(kSumBalance) > 0)
    v[kPayable] = Summary(kSumBalance);
  else
    v[kRefundable] = Neg32(Summary(kSumBalance));
  v[kEstimateBase] = Summary(kSum2210Tax);
  v[kApplied] = Summary(kSumApplied);

  // Each payment brings the total paid (the overpayment applied first) up
  // to the share due by its date.
  int32_t paid = v[kApplied];
  for (int k = 0; k < 4; ++k) {
    v[kPayments + k] = FloorZero(Sub32(Rate(kCumulativeShare[k], v[kEstimateBase]), paid));
    paid = Add32(paid, v[kPayments + k]);
  }
  v[kTotalCharges] = SumLines(v, kFee, kOtherCharge2);
}

}  // namespace

uint16_t ClientInvoice(uint16_t event) {
  if (event == kEventCalc) Calculate();
  return 1;
}
