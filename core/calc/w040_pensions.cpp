// The pension and annuity worksheet ("W040"): the taxable part of up to
// three plans with a cost to recover, and the totals of Form 1040 lines
// 16a and 16b, which include the IRA distributions figured on Form 8606.
//
// Record layout: plan columns at offsets o = 0, 10, 20 (name of 9
// characters at text o): o+0 line 1a cost, o+1 line 1b cost recovered in
// prior years, o+2 line 1c, o+3 line 2 received this year, o+5 line 3,
// o+4 line 4 taxable part; 30 total of line 2, 31/32 IRA distributions of
// taxpayer and spouse, 41 total received; 35 total of line 4, 36/37
// taxable IRA distributions, 42 taxable amount.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kPlans[] = {0, 10, 20};
enum : int {
  kCost = 0,
  kRecovered = 1,
  kRemaining = 2,
  kReceived = 3,
  kTaxable = 4,
  kRecoveredNow = 5,
};
enum : int {
  kTotalReceived = 30,
  kIraTaxpayer = 31,
  kIraSpouse = 32,
  kTotalTaxable = 35,
  kIraTaxableTaxpayer = 36,
  kIraTaxableSpouse = 37,
  kLine16a = 41,
  kLine16b = 42,
};

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  v[kTotalTaxable] = 0;
  v[kTotalReceived] = 0;
  Summary(kSumPensions) = 0;
  Summary(kSumTaxablePensions) = 0;

  for (int o : kPlans) {
    v[o + kRemaining] = FloorZero(Sub32(v[o + kCost], v[o + kRecovered]));
    v[o + kRecoveredNow] = v[o + kRemaining];
    v[o + kTaxable] = FloorZero(Sub32(v[o + kReceived], v[o + kRecoveredNow]));
    v[kTotalReceived] = Add32(v[kTotalReceived], v[o + kReceived]);
    v[kTotalTaxable] = Add32(v[kTotalTaxable], v[o + kTaxable]);
  }
  v[kIraTaxpayer] = Summary(kSum8606Ira);
  v[kIraSpouse] = Summary(kSum8606Ira + 1);
  v[kLine16a] = Add32(Add32(v[kTotalReceived], v[kIraTaxpayer]), v[kIraSpouse]);
  v[kIraTaxableTaxpayer] = Summary(kSum8606TaxableIra);
  v[kIraTaxableSpouse] = Summary(kSum8606TaxableIra + 1);
  v[kLine16b] = Add32(Add32(v[kTotalTaxable], v[kIraTaxableTaxpayer]), v[kIraTaxableSpouse]);

  Summary(kSumPensions) = v[kLine16a];
  Summary(kSumTaxablePensions) = v[kLine16b];
}

}  // namespace

uint16_t PensionWorksheet(uint16_t event) {
  if (event == kEventCalc) Calculate();
  return 1;
}
