// Form 2119, sale or exchange of a principal residence ("2119A"): the gain
// on the sale, the one-time exclusion for a seller of 55 or over, and the
// gain postponed by buying a new residence. The gain that remains goes to
// Schedule D as short-term or long-term; a sale reported on Form 6252
// (installment sale) sends nothing.
//
// Record layout: the values (lines 4 to 16) and the answers (Y/N) are
// named by line in forms_2106_4137.h (namespace form2119); t20..27 is the
// date sold (line 1a), t30..37 the date moved in (line 1d) and t40..50 the
// spouse's number at the time of sale (line 3f). Line 1c is not used in the
// computation.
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
    const int32_t limit =
        Summary(kSumFilingStatus) == kFilingSeparate ? kExclusionSeparate : kExclusion;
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
