// Schedule SE, social security self-employment tax: one record per person
// ("S010 " plus 'T' or 'S'). Net earnings come from the person's Schedule
// C and F totals plus partnership amounts typed here; the farm and nonfarm
// optional methods may replace them; the 1987 tax is 12.3% of the part of
// the earnings (and church employee wages of $100 or more) that the wages
// of the year leave below the $43,800 wage base. When Medicare qualified
// government wages push wages and earnings above the base, the worksheet
// taxes the earnings at 9.81% up to the base and at 2.49% above it.
// Earnings under $400 owe no tax and, without church wages, leave no record.
//
// Values by line: sched_se in sched_e_f_r_se.h.
// Text: 0 'T' or 'S', 1 use the farm optional method, 2 use the nonfarm
// optional method, 4 line A minister exception (Y/N), 5..7 and 8..10
// "YES"/"NO " may the farm / nonfarm method be used, 3 the placeholder of
// the worksheet screen.
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/screens/screen_def.h"
#include "core/store/taxpayer.h"

const char kEraseSchedSE[] = "ERASE ALL OF THIS SCHEDULE SE";

namespace {

using namespace sched_se;

constexpr int kWorksheetPage = 3;
constexpr int32_t kOptionalMax = 1600;   // line 3
constexpr int32_t kFarmGrossMax = 2400;  // farm method: gross income at most this
constexpr int32_t kWageBase = 43800;     // line 10
constexpr int32_t kMinimumEarnings = 400;
constexpr int32_t kChurchMinimum = 100;  // church wages under this do not count

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();
  const int p = SelectorTest(t[0]);
  t[3] = ' ';

  // Net earnings and gross income, farm and nonfarm.
  v[kL1SchedF] = Summary(kSumSchedFProfit + p);
  v[kL1] = Add32(v[kL1SchedF], v[kL1Partnerships]);
  v[kL2SchedC] = Summary(kSumSchedCProfit + p);
  v[kL2] = Add32(v[kL2SchedC], v[kL2Partnerships]);
  Summary(kSumSelfEmployment + p) = Add32(v[kL1], v[kL2]);
  const int32_t f = FloorZero(v[kL1]);
  const int32_t n = FloorZero(v[kL2]);
  v[kFarmGrossSchedF] = Summary(kSumSchedFGross + p);
  v[kNonfarmGrossSchedC] = Summary(kSumSchedCGross + p);
  v[kFarmGross] = Add32(v[kFarmGrossSchedF], v[kFarmGrossPartnerships]);
  v[kNonfarmGross] = Add32(v[kNonfarmGrossSchedC], v[kNonfarmGrossPartnerships]);

  // Part II, the optional methods.
  const bool canFarm = v[kFarmGross] <= kFarmGrossMax || f < kOptionalMax;
  const bool canNonfarm =
      n < kOptionalMax && n < static_cast<int32_t>((2 * int64_t{v[kNonfarmGross]}) / 3);
  std::memcpy(t + 5, canFarm ? "YES" : "NO ", 3);
  std::memcpy(t + 8, canNonfarm ? "YES" : "NO ", 3);
  ClearLines(v, kL3, kL6);
  v[kL3] = kOptionalMax;
  const bool useFarm = canFarm && t[1] == 'Y';
  if (useFarm) {
    v[kL4] = Smaller(kOptionalMax, static_cast<int32_t>((2 * int64_t{v[kFarmGross]}) / 3));
    v[kL5] = Sub32(v[kL3], v[kL4]);
  }
  const bool useNonfarm = canNonfarm && t[2] == 'Y';
  if (useNonfarm) {
    v[kL6] = Smaller(kOptionalMax, static_cast<int32_t>((2 * int64_t{v[kNonfarmGross]}) / 3));
    if (useFarm) v[kL6] = Smaller(v[kL6], v[kL5]);
  }
  TaxpayerRec().text[kTpOptionalSeT + p] = useFarm || useNonfarm ? 'Y' : 'N';

  // Part III.
  ClearLines(v, kL7, kL11a);
  v[kL11c] = v[kL12a] = 0;
  ClearLines(v, kL12c, kL14);
  v[kL7] = useFarm ? v[kL4] : v[kL1];
  v[kL8] = useNonfarm ? v[kL6] : v[kL2];
  v[kL9] = Add32(v[kL7], v[kL8]);

  // Church employee wages count only from $100; earnings under $400 count
  // as none, so that wages alone are taxed, and a loss never reduces them.
  const int32_t church = Summary(kSumChurchWages + p);
  const bool taxable = v[kL9] >= kMinimumEarnings || church >= kChurchMinimum;
  if (taxable) {
    if (!rec.exists) rec.changed = 1;
    const int32_t earnings = v[kL9] >= kMinimumEarnings ? v[kL9] : 0;
    v[kL10] = kWageBase;
    // Line 11a is the social security wages of the Forms W-2: the wages
    // of the W-2 worksheet less the unreported tips it adds (Form 4137
    // line 3), which line 11b counts as the tips subject to the tax.
    const int32_t w2Wages = Sub32(Summary(kSumWages + p), Summary(kSum4137Adjust + p));
    v[kL11a] = Sub32(Sub32(w2Wages, church), Summary(kSumGovWages + p));
    v[kL11b] = Summary(kSumTipsWages + p);
    v[kL11c] = Add32(Add32(v[kL11a], v[kL11aAdjustments]), v[kL11b]);
    v[kL12a] = FloorZero(Sub32(kWageBase, v[kL11c]));
    v[kL12b] = Summary(kSumGovWages + p);
    v[kL12c] = church >= kChurchMinimum ? church : 0;
    v[kL12d] = Add32(earnings, v[kL12c]);
    v[kWsCombined] = Add32(Add32(Add32(earnings, v[kL11c]), v[kL12b]), v[kL12c]);
    if (v[kWsCombined] > kWageBase && v[kL12b] > 0) {
      // Medicare qualified government wages worksheet.
      v[kWs1] = Add32(earnings, v[kL12c]);
      v[kWs2] = v[kL12a];
      v[kWs3] = v[kL12b];
      v[kWs4] = FloorZero(Sub32(v[kWs2], v[kWs3]));
      v[kWs5Base] = Smaller(v[kWs1], v[kWs2]);
      v[kWs5] = ScaledProduct(981, v[kWs5Base], 10000, 5000);
      v[kWs6Base] = Smaller(v[kWs1], v[kWs4]);
      v[kWs6] = ScaledProduct(249, v[kWs6Base], 10000, 5000);
      v[kWs7] = Add32(v[kWs5], v[kWs6]);
      v[kL13] = 0;
      v[kL14] = v[kWs7];
    } else {
      ClearLines(v, kWs1, kWs6Base);
      v[kL12b] = 0;
      v[kL13] = Smaller(v[kL12a], v[kL12d]);
      v[kL14] = Rate(123, v[kL13]);
    }
  }
  Summary(kSumSelfEmploymentTax + p) = rec.exists || rec.changed ? v[kL14] : 0;
}

}  // namespace

uint16_t SchedSE(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectTaxpayerSpouse);
  if (event == kEventOpen) {
    Mod().eraseTitle = kEraseSchedSE;
    if (Mod().pageIndex == kWorksheetPage) SetFieldType(Scr().N, kTypeText);
  }
  if (event == kEventCalc) Calculate();
  return answer;
}
