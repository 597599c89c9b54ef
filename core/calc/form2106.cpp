// Form 2106, employee business expenses ("2106A" plus T or S: one record
// for the taxpayer, one for the spouse). Part I sets the expenses against
// the employer's reimbursements: an excess of reimbursements goes to the
// wages (W-2 worksheet line 1b), expenses covered by reimbursements that
// are in the wages to Form 1040 line 23, the rest to Schedule A line 20
// (or line 25 for a handicapped employee, or line 23 for a qualified
// performing artist). Part II figures the vehicle expense of line 1 from
// the standard mileage rate or the actual expenses of up to two vehicles.
//
// Record layout: the values and the text bytes the module and the page
// read are named by line in forms_2106_4137.h (namespace form2106; column
// A is expenses other than meals and entertainment, column B meals and
// entertainment). Part II keeps two vehicles, the second kVehicle2 values
// after the first (section D: kSectionD2); text 60..89 is the occupation,
// t20 + 10k the date vehicle k was placed in service and t40, t50 the
// depreciation methods (10 each).
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kErase2106[] = "ERASE ALL OF THIS FORM 2106";

namespace {

using namespace form2106;

constexpr int kVehicleOffsets[] = {0, kVehicle2};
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
  const int s = SelectorTest(t[kTxOwner]);

  // Section D, column (f), and line 21 of each vehicle.
  v[kPartIIDTotal] = Add32(v[kPartIIDDepreciation], v[kPartIIDSection179]);
  v[kPartIIDTotal + kSectionD2] =
      Add32(v[kPartIIDDepreciation + kSectionD2], v[kPartIIDSection179 + kSectionD2]);
  v[kPartIIL21] = v[kPartIIDTotal];
  v[kPartIIL21 + kVehicle2] = v[kPartIIDTotal + kSectionD2];

  for (int o : kVehicleOffsets) {
    // Line 4: business miles over total miles, a whole percent rounded.
    v[kPartIIL4 + o] = ScaledProduct(100, v[kPartIIL3 + o], v[kPartIIL2 + o], v[kPartIIL2 + o] / 2);
    v[kPartIIL7 + o] = Sub32(Sub32(v[kPartIIL2 + o], v[kPartIIL6 + o]), v[kPartIIL3 + o]);
    v[kPartIIL19 + o] = SumLines(v, kPartIIL16 + o, kPartIIL18 + o);
    v[kPartIIL20 + o] = ScaledProduct(v[kPartIIL19 + o], v[kPartIIL4 + o], 100, 50);
    v[kPartIIL22 + o] = Add32(v[kPartIIL20 + o], v[kPartIIL21 + o]);
  }

  // Line 1: the actual expenses, or else the standard mileage rate.
  v[kL1] = Add32(v[kPartIIL22], v[kPartIIL22 + kVehicle2]);
  v[kPartIIL11] = v[kPartIIL12] = v[kPartIIL13] = v[kPartIIL14] = v[kPartIIL15] = 0;
  if (v[kL1] == 0) {
    const int32_t business = Add32(v[kPartIIL3], v[kPartIIL3 + kVehicle2]);
    v[kPartIIL11] = Smaller(business, kFirstMiles);
    v[kPartIIL12] = Sub32(business, v[kPartIIL11]);
    // Miles of vehicles not fully depreciated earn the full rate.
    int32_t m = Add32(Yes(t, kTxDepreciated1) ? 0 : v[kPartIIL3],
                      Yes(t, kTxDepreciated1 + 1) ? 0 : v[kPartIIL3 + kVehicle2]);
    m = Smaller(m, v[kPartIIL11]);
    v[kPartIIL13] = Add32(Rate(kReducedRate, Sub32(v[kPartIIL11], m)), Rate(kFullRate, m));
    v[kPartIIL14] = Rate(kReducedRate, v[kPartIIL12]);
    v[kPartIIL15] = Add32(v[kPartIIL13], v[kPartIIL14]);
    v[kL1] = v[kPartIIL15];
  }

  // Lines 6 to 9: total expenses and excess reimbursements.
  v[kL6a] = SumLines(v, kL1, kL4);
  v[kL6b] = v[kL5];
  v[kL8a] = FloorZero(Sub32(v[kL7a], v[kL6a]));
  v[kL8b] = FloorZero(Sub32(v[kL7b], v[kL5]));
  v[kL9] = Add32(v[kL8a], v[kL8b]);
  Summary(kSum2106Excess + s) = v[kL9];

  // Lines 10 to 13: expenses covered by reimbursements in the wages.
  v[kL10a] = FloorZero(Sub32(v[kL6a], v[kL7a]));
  v[kL10b] = FloorZero(Sub32(v[kL5], v[kL7b]));
  v[kL12a] = Smaller(v[kL10a], v[kL11a]);
  v[kL12b] = Smaller(v[kL10b], v[kL11b]);
  v[kL13] = Add32(v[kL12a], v[kL12b]);
  Summary(kSumReimbursed + s) = v[kL13];

  // Lines 14 to 17: unreimbursed expenses, meals cut by 20%.
  v[kL14a] = FloorZero(Sub32(v[kL10a], v[kL12a]));
  v[kL14b] = FloorZero(Sub32(v[kL10b], v[kL12b]));
  v[kL15] = Rate(kMealsCut, v[kL14b]);
  v[kL16] = Sub32(v[kL14b], v[kL15]);
  v[kL17] = Add32(v[kL14a], v[kL16]);

  Summary(kSumHandicapped + s) = 0;
  Summary(kSumUnreimbursed + s) = 0;
  if (Yes(t, kTxPerformingArtist)) {
    Summary(kSumReimbursed + s) = Add32(Summary(kSumReimbursed + s), v[kL17]);
  } else if (Yes(t, kTxHandicapped)) {
    Summary(kSumHandicapped + s) = v[kL17];
  } else {
    Summary(kSumUnreimbursed + s) = v[kL17];
  }
}

}  // namespace

uint16_t Form2106(uint16_t event) {
  if (event == kEventOpen) Mod().eraseTitle = kErase2106;
  const uint16_t answer = SelectorHandler(event, kSelectTaxpayerSpouse);
  if (event == kEventCalc) Calculate();
  return answer;
}
