// Form 4137, social security tax on unreported tip income ("4137A" plus T
// or S, one record per person with tips). The unreported tips go to the
// wages (W-2 worksheet line 1c); the part of them within what remains of
// the 1987 wage base after the social security wages and railroad
// retirement compensation is taxed at 7.15% (Form 1040 line 51, W-2
// worksheet line 4) and counts as wages for Schedule SE.
//
// Record layout: t1..40 the employer(s) to whom the tips were not
// reported; the values are named by line in forms_2106_4137.h (namespace
// form4137): lines 1, 2 and 4 and the railroad retirement compensation of
// line 7 are typed, the rest computed.
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

namespace {

using namespace form4137;

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const int s = SelectorTest(rec.text[0]);

  // The person's wages of the W-2 worksheet include its line 1c, which is
  // this form's line 3 as last posted: that part is no social security
  // wage, and counting it would use up the wage base with the very tips
  // being taxed.
  const int32_t w2Wages = Sub32(Summary(kSumWages + s), Summary(kSum4137Adjust + s));

  v[kL3] = Sub32(v[kL1], v[kL2]);
  Summary(kSum4137Adjust + s) = v[kL3];
  v[kL5] = Sub32(v[kL3], v[kL4]);
  v[kL6] = kWageBase1987;
  v[kL7] = w2Wages;
  v[kL8] = FloorZero(Sub32(Sub32(kWageBase1987, w2Wages), v[kL7Railroad]));
  v[kL9] = FloorZero(Smaller(v[kL5], v[kL8]));
  Summary(kSumTipsWages + s) = v[kL9];
  v[kL10] = ScaledProduct(715, v[kL9], 10000, 5000);  // 7.15%, rounded
  Summary(kSumTipsTax + s) = v[kL10];
}

}  // namespace

uint16_t Form4137(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectTaxpayerSpouse);
  if (event == kEventCalc) Calculate();
  return answer;
}
