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
// Values: 1 line 1 farm profit (Schedule F), 2 farm partnership profit,
// 40 total farm profit; 3 line 2 nonfarm profit (Schedule C), 4 nonfarm
// partnership profit, 41 total nonfarm profit; 42, 43, 6 farm gross
// (Schedule F, partnerships, total); 44, 45, 7 nonfarm gross; 10..13 lines
// 3 to 6; 20..33 lines 7 to 14 (24 line 11a, 25 its adjustment, 26 line
// 11b, 27 line 11c, 28 line 12a, 29 line 12b, 30 line 12c, 31 line 12d,
// 32 line 13, 33 line 14); worksheet 49, 50..53, 58 and 54, 59 and 55, 56.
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
  v[1] = Summary(kSumSchedFProfit + p);
  v[40] = Add32(v[1], v[2]);
  v[3] = Summary(kSumSchedCProfit + p);
  v[41] = Add32(v[3], v[4]);
  Summary(kSumSelfEmployment + p) = Add32(v[40], v[41]);
  const int32_t f = FloorZero(v[40]);
  const int32_t n = FloorZero(v[41]);
  v[42] = Summary(kSumSchedFGross + p);
  v[44] = Summary(kSumSchedCGross + p);
  v[6] = Add32(v[42], v[43]);
  v[7] = Add32(v[44], v[45]);

  // Part II, the optional methods.
  const bool canFarm = v[6] <= kFarmGrossMax || f < kOptionalMax;
  const bool canNonfarm = n < kOptionalMax && n < static_cast<int32_t>((2 * int64_t{v[7]}) / 3);
  std::memcpy(t + 5, canFarm ? "YES" : "NO ", 3);
  std::memcpy(t + 8, canNonfarm ? "YES" : "NO ", 3);
  ClearLines(v, 10, 13);
  v[10] = kOptionalMax;
  const bool useFarm = canFarm && t[1] == 'Y';
  if (useFarm) {
    v[11] = Smaller(kOptionalMax, static_cast<int32_t>((2 * int64_t{v[6]}) / 3));
    v[12] = Sub32(v[10], v[11]);
  }
  const bool useNonfarm = canNonfarm && t[2] == 'Y';
  if (useNonfarm) {
    v[13] = Smaller(kOptionalMax, static_cast<int32_t>((2 * int64_t{v[7]}) / 3));
    if (useFarm) v[13] = Smaller(v[13], v[12]);
  }
  TaxpayerRec().text[kTpOptionalSeT + p] = useFarm || useNonfarm ? 'Y' : 'N';

  // Part III.
  ClearLines(v, 20, 24);
  v[27] = v[28] = 0;
  ClearLines(v, 30, 33);
  v[20] = useFarm ? v[11] : v[40];
  v[21] = useNonfarm ? v[13] : v[41];
  v[22] = Add32(v[20], v[21]);

  // Church employee wages count only from $100; earnings under $400 count
  // as none, so that wages alone are taxed, and a loss never reduces them.
  const int32_t church = Summary(kSumChurchWages + p);
  const bool taxable = v[22] >= kMinimumEarnings || church >= kChurchMinimum;
  if (taxable) {
    if (!rec.exists) rec.changed = 1;
    const int32_t earnings = v[22] >= kMinimumEarnings ? v[22] : 0;
    v[23] = kWageBase;
    // Line 11a is the social security wages of the Forms W-2: the wages
    // of the W-2 worksheet less the unreported tips it adds (Form 4137
    // line 3), which line 11b counts as the tips subject to the tax.
    const int32_t w2Wages = Sub32(Summary(kSumWages + p), Summary(kSum4137Adjust + p));
    v[24] = Sub32(Sub32(w2Wages, church), Summary(kSumGovWages + p));
    v[26] = Summary(kSumTipsWages + p);
    v[27] = Add32(Add32(v[24], v[25]), v[26]);
    v[28] = FloorZero(Sub32(kWageBase, v[27]));
    v[29] = Summary(kSumGovWages + p);
    v[30] = church >= kChurchMinimum ? church : 0;
    v[31] = Add32(earnings, v[30]);
    v[49] = Add32(Add32(Add32(earnings, v[27]), v[29]), v[30]);
    if (v[49] > kWageBase && v[29] > 0) {
      // Medicare qualified government wages worksheet.
      v[50] = Add32(earnings, v[30]);
      v[51] = v[28];
      v[52] = v[29];
      v[53] = FloorZero(Sub32(v[51], v[52]));
      v[58] = Smaller(v[50], v[51]);
      v[54] = ScaledProduct(981, v[58], 10000, 5000);
      v[59] = Smaller(v[50], v[53]);
      v[55] = ScaledProduct(249, v[59], 10000, 5000);
      v[56] = Add32(v[54], v[55]);
      v[32] = 0;
      v[33] = v[56];
    } else {
      ClearLines(v, 50, 59);
      v[29] = 0;
      v[32] = Smaller(v[28], v[31]);
      v[33] = Rate(123, v[32]);
    }
  }
  Summary(kSumSelfEmploymentTax + p) = rec.exists || rec.changed ? v[33] : 0;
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
