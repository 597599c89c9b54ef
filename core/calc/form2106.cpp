// Form 2106, employee business expenses ("2106A" plus T or S: one record
// for the taxpayer, one for the spouse). Part I sets the expenses against
// the employer's reimbursements: an excess of reimbursements goes to the
// wages (W-2 worksheet line 1b), expenses covered by reimbursements that
// are in the wages to Form 1040 line 23, the rest to Schedule A line 20
// (or line 25 for a handicapped employee, or line 23 for a qualified
// performing artist). Part II figures the vehicle expense of line 1 from
// the standard mileage rate or the actual expenses of up to two vehicles.
//
// Record layout (value v, text t, 0-based; column A is expenses other than
// meals and entertainment, column B meals and entertainment):
//   Part I    v1 line 1 vehicle expense, v2 line 2 parking, tolls, local
//             transportation, v3 line 3 travel away from home, v4 line 4
//             other expenses (A); v5 line 5 meals and entertainment (B);
//             line 6 v7 (A) v6 (B); line 7 reimbursements not in W-2 box 10
//             v11 (A) v13 (B); line 8 excess reimbursements v12 (A) v14 (B);
//             v15 line 9; line 10 v21 (A) v25 (B); line 11 reimbursements in
//             W-2 box 10 v22 (A) v26 (B); line 12 v23 (A) v27 (B); v30 line
//             13; line 14 v31 (A) v34 (B); v35 line 15; v36 line 16; v39
//             line 17; t3 qualified performing artist, t4 handicapped
//             employee (Y/N); t60..89 occupation
//   Part II   per vehicle o = 0 (vehicle 1), 10 (vehicle 2): v41+o line 2
//             total miles, v42+o line 3 business miles, v43+o line 4 percent
//             of business use, v44+o line 5 commuting distance, v45+o line 6
//             commuting miles, v46+o line 7 other personal miles; v71+o..
//             v73+o lines 16-18 actual expenses, v74+o line 19, v75+o line
//             20, v76+o line 21, v77+o line 22; t20+10k line 1 date placed
//             in service (8), vehicle k = 0, 1
//             t10 line 8 another vehicle, t11 line 9 off-duty use, t12
//             line 9 not applicable, t13 line 10a evidence, t14 line 10b
//             written evidence (Y/N)
//   Section B v61 line 11, v62 line 12, v65 line 13, v66 line 14, v67 line
//             15; t17, t18 vehicle 1, 2 fully depreciated (11 cents a mile)
//   Section D vehicle 1 v90 cost or other basis, v91 basis for
//             depreciation, v92 depreciation, v93 section 179 deduction,
//             v94 total; vehicle 2 v95..v99 the same; t40, t50 method (10)
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kErase2106[] = "ERASE ALL OF THIS FORM 2106";

namespace {

constexpr int kVehicleOffsets[] = {0, 10};
constexpr int32_t kFirstMiles = 15000;  // miles at the full rate
constexpr int32_t kFullRate = 225;      // Rate(225, miles): 22.5 cents a mile
constexpr int32_t kReducedRate = 110;   // Rate(110, miles): 11 cents a mile
constexpr int32_t kMealsCut = 200;      // 20% of meals and entertainment

bool Yes(const char* t, int at) {
  return t[at] == 'Y';
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();
  const int s = SelectorTest(t[0]);

  // Section D, column (f), and line 21 of each vehicle.
  v[94] = Add32(v[92], v[93]);
  v[99] = Add32(v[97], v[98]);
  v[76] = v[94];
  v[86] = v[99];

  for (int o : kVehicleOffsets) {
    // Line 4: business miles over total miles, a whole percent rounded.
    v[43 + o] = ScaledProduct(100, v[42 + o], v[41 + o], v[41 + o] / 2);
    v[46 + o] = Sub32(Sub32(v[41 + o], v[45 + o]), v[42 + o]);
    v[74 + o] = SumLines(v, 71 + o, 73 + o);
    v[75 + o] = ScaledProduct(v[74 + o], v[43 + o], 100, 50);
    v[77 + o] = Add32(v[75 + o], v[76 + o]);
  }

  // Line 1: the actual expenses, or else the standard mileage rate.
  v[1] = Add32(v[77], v[87]);
  v[61] = v[62] = v[65] = v[66] = v[67] = 0;
  if (v[1] == 0) {
    const int32_t business = Add32(v[42], v[52]);
    v[61] = Smaller(business, kFirstMiles);
    v[62] = Sub32(business, v[61]);
    // Miles of vehicles not fully depreciated earn the full rate.
    int32_t m = Add32(Yes(t, 17) ? 0 : v[42], Yes(t, 18) ? 0 : v[52]);
    m = Smaller(m, v[61]);
    v[65] = Add32(Rate(kReducedRate, Sub32(v[61], m)), Rate(kFullRate, m));
    v[66] = Rate(kReducedRate, v[62]);
    v[67] = Add32(v[65], v[66]);
    v[1] = v[67];
  }

  // Lines 6 to 9: total expenses and excess reimbursements.
  v[7] = SumLines(v, 1, 4);
  v[6] = v[5];
  v[12] = FloorZero(Sub32(v[11], v[7]));
  v[14] = FloorZero(Sub32(v[13], v[5]));
  v[15] = Add32(v[12], v[14]);
  Summary(kSum2106Excess + s) = v[15];

  // Lines 10 to 13: expenses covered by reimbursements in the wages.
  v[21] = FloorZero(Sub32(v[7], v[11]));
  v[25] = FloorZero(Sub32(v[5], v[13]));
  v[23] = Smaller(v[21], v[22]);
  v[27] = Smaller(v[25], v[26]);
  v[30] = Add32(v[23], v[27]);
  Summary(kSumReimbursed + s) = v[30];

  // Lines 14 to 17: unreimbursed expenses, meals cut by 20%.
  v[31] = FloorZero(Sub32(v[21], v[23]));
  v[34] = FloorZero(Sub32(v[25], v[27]));
  v[35] = Rate(kMealsCut, v[34]);
  v[36] = Sub32(v[34], v[35]);
  v[39] = Add32(v[31], v[36]);

  Summary(kSumHandicapped + s) = 0;
  Summary(kSumUnreimbursed + s) = 0;
  if (Yes(t, 3)) {
    Summary(kSumReimbursed + s) = Add32(Summary(kSumReimbursed + s), v[39]);
  } else if (Yes(t, 4)) {
    Summary(kSumHandicapped + s) = v[39];
  } else {
    Summary(kSumUnreimbursed + s) = v[39];
  }
}

}  // namespace

uint16_t Form2106(uint16_t event) {
  if (event == kEventOpen) Mod().eraseTitle = kErase2106;
  const uint16_t answer = SelectorHandler(event, kSelectTaxpayerSpouse);
  if (event == kEventCalc) Calculate();
  return answer;
}
