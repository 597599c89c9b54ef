// Form 2119, sale or exchange of a principal residence ("2119A"): the gain
// on the sale, the one-time exclusion for a seller of 55 or over, and the
// gain postponed by buying a new residence. The gain that remains goes to
// Schedule D as short-term or long-term; a sale reported on Form 6252
// (installment sale) sends nothing.
//
// Record layout (value v, text t, 0-based):
//   t0 line 2 rooms rented or used for business, t1 line 3a you 55 or
//   over, t2 line 3b spouse 55 or over, t3 line 3c owned and used 3 of 5
//   years, t4 line 3d elects the exclusion; t5, t6, t7 line 3e owned by
//   you, your spouse, both (Y marks the box); t10 the residence was held
//   6 months or less (short-term); t11 line 1b bought or built a new
//   residence, t12 line 1c plans to within the replacement period (not
//   used in the computation); t13 the sale is reported on Form 6252
//   (all answers Y/N); t20..27 line 1a date sold, t30..37 line 1d date
//   moved in, t40..50 line 3f spouse's number at the time of sale
//   v8 line 4 selling price, v9 line 5 expense of sale, v10 line 6 amount
//   realized, v11 line 7 basis, v12 line 8 gain, v13 line 9 exclusion, v14
//   line 10 gain after the exclusion, v15 line 11 fixing-up expenses, v16
//   line 12 adjusted sales price, v17 line 13 cost of new residence, v18
//   line 14 gain taxable this year, v19 line 15 gain postponed, v20 line
//   16 adjusted basis of new residence
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kErase2119[] = "ERASE ALL OF FORM 2119";

namespace {

using namespace form2119;

constexpr int32_t kExclusion = 125000;
constexpr int32_t kExclusionSeparate = 62500;  // married filing separately
constexpr int kFilingSeparate = 3;

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();

  Summary(kSum2119ShortGain) = 0;
  Summary(kSum2119LongGain) = 0;
  for (int k : {kL9, kL10, kL12, kL14, kL15, kL16}) v[k] = 0;

  const bool excludes = t[kTxL3d] == 'Y';
  const bool replaced = t[kTxL1b] == 'Y';
  const bool installment = t[kTxForm6252] == 'Y';
  const int gainValue = t[kTxShortTerm] == 'Y' ? kSum2119ShortGain : kSum2119LongGain;

  // Lines 6 and 8: amount realized and gain.
  v[kL6] = Sub32(v[kL4], v[kL5]);
  v[kL8] = FloorZero(Sub32(v[kL6], v[kL7]));
  Summary(gainValue) = v[kL8];
  int32_t gain = v[kL8];

  // Lines 9 and 10: the once-in-a-lifetime exclusion.
  if (excludes) {
    const int32_t limit = Summary(kSumFilingStatus) == kFilingSeparate ? kExclusionSeparate : kExclusion;
    v[kL9] = Smaller(v[kL8], limit);
    v[kL10] = FloorZero(Sub32(v[kL8], v[kL9]));
    Summary(kSum2119ShortGain) = 0;
    Summary(kSum2119LongGain) = v[kL10];
    gain = v[kL10];
  }

  // Lines 12 to 16: the gain postponed by the new residence.
  if (replaced) {
    v[kL12] = Sub32(v[kL6], v[kL11]);
    v[kL14] = Smaller(gain, FloorZero(Sub32(Sub32(v[kL12], v[kL13]), v[kL9])));
    Summary(kSum2119ShortGain) = 0;
    Summary(kSum2119LongGain) = 0;
    Summary(gainValue) = v[kL14];
    v[kL15] = Sub32(gain, v[kL14]);
    v[kL16] = Sub32(v[kL13], v[kL15]);
  }

  if (installment) {
    Summary(kSum2119ShortGain) = 0;
    Summary(kSum2119LongGain) = 0;
  }
}

}  // namespace

uint16_t Form2119(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kErase2119;
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
