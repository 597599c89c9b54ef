// Schedule B, interest and dividend income for 1987: Part I interest
// ("B010"), Part II dividends ("B020") and Part III foreign accounts and
// trusts ("B030").
//
// B010: 14 payer rows, a 35-character name at text 35r (r = 0..13) and the
// amount received in value r + 1; row 1 is interest on seller-financed
// mortgages. Rows 2 to 14 have a tax-exempt part, values 22 to 34. Value 19
// line 2 total received, 39 the tax-exempt part, 20 line 3 taxable interest.
// The pass does not visit B010: its totals are posted whenever the screen
// is calculated, and an erase posts zeros.
//
// B020: 13 payer rows, name at text 35r and amount in value r + 1. Value 20
// line 5, 21 line 6 capital gain distributions (from the Form 1040 income
// screen), 22 line 7 nontaxable distributions (typed), 23 line 8, 24 line 9.
// The dividends reach Form 1040 line 10 only when the record is present, so
// capital gain distributions alone never make line 10 negative.
//
// B030: text 0 line 10 foreign account, text 1 line 11 foreign trust
// (Y/N), text 20..45 the country; stored only.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

namespace {

using namespace sched_b;

void CalculateInterest() {
  int32_t* v = CurrentRecord().num.data();
  v[kL2Received] = SumLines(v, kInterestFirst, kInterestLast);
  v[kExemptTotal] = SumLines(v, kExemptFirst, kExemptLast);
  v[kL3Taxable] = Sub32(v[kL2Received], v[kExemptTotal]);
  Summary(kSumTaxExemptInterest) = v[kExemptTotal];
  Summary(kSumTaxableInterest) = v[kL3Taxable];
}

void CalculateDividends() {
  int32_t* v = CurrentRecord().num.data();
  v[kL5Dividends] = SumLines(v, kDividendFirst, kDividendLast);
  v[kL6CapitalGain] = Summary(kSumCapGainDistributions);
  v[kL8] = Add32(Summary(kSumCapGainDistributions), v[kL7Nontaxable]);
  v[kL9] = Sub32(v[kL5Dividends], v[kL8]);
  Summary(kSumDividends) = WorkPresent() ? v[kL9] : 0;
}

}  // namespace

uint16_t ScheduleBInterest(uint16_t event) {
  if (event == kEventCalc) CalculateInterest();
  return 1;
}

uint16_t ScheduleBDividends(uint16_t event) {
  if (event == kEventCalc) CalculateDividends();
  return 1;
}

uint16_t ScheduleBForeign(uint16_t) {
  return 1;
}
