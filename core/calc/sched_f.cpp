// Schedule F, farm income and expenses: one record per farm ("F010 " plus a
// letter A to Z), owned by the taxpayer or the spouse (text 1). Part I
// figures the gross income of a cash-method farm, Part III that of an
// accrual-method farm (text 3 'Y'), which then replaces it; Part II the
// deductions. Each farm's gross income and net profit or allowed loss go to
// the Schedule F instance table at summary 177, whose totals per person
// feed Form 1040 line 19 and Schedule SE.
//
// Values by line: sched_f in sched_e_f_r_se.h.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/screens/screen_def.h"
#include "core/store/taxpayer.h"

const char kEraseSchedF[] = "ERASE ALL OF THIS SCHEDULE F";

namespace {

using namespace sched_f;

constexpr int kLetters = 26;
constexpr int kOwnerField = 2;

// The instance table at summary `base`: the spouse set, the gross income
// and the net totals of taxpayer and spouse, then 26 gross amounts and 26
// net amounts by letter. Entry `letter` takes (gross, net) and the totals
// are recomputed from all letters.
void UpdateInstanceTable(int base, int32_t gross, int32_t net, char letter, int spouse) {
  int k = letter - 'A';
  k = k < 0 ? 0 : (k >= kLetters ? kLetters - 1 : k);
  uint32_t set = static_cast<uint32_t>(Summary(base));
  set = spouse ? (set | (1u << k)) : (set & ~(1u << k));
  Summary(base) = static_cast<int32_t>(set);
  const int grossList = base + 5;
  const int netList = grossList + kLetters;
  Summary(grossList + k) = gross;
  Summary(netList + k) = net;
  for (int t = 1; t <= 4; ++t) Summary(base + t) = 0;
  for (int j = 0; j < kLetters; ++j) {
    const int p = (set >> j) & 1u;
    Summary(base + 1 + p) = Add32(Summary(base + 1 + p), Summary(grossList + j));
    Summary(base + 3 + p) = Add32(Summary(base + 3 + p), Summary(netList + j));
  }
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();
  const int spouse = SelectorTest(t[1]);

  // Part I, cash method.
  v[kL3] = Sub32(v[kL1], v[kL2]);
  v[kL6] = Sub32(v[kL5a], v[kL5b]);
  v[kL12] = SumLines(v, kL3, kL11);
  v[kGrossIncome] = v[kL12];

  // Part III, accrual method.
  v[kL41] = Sub32(v[kL40a], v[kL40b]);
  v[kL46] = SumLines(v, kL39, kL45);
  v[kL49] = Add32(v[kL47], v[kL48]);
  v[kL51] = Sub32(v[kL49], v[kL50]);
  v[kL52] = Sub32(v[kL46], v[kL51]);
  if (t[3] == 'Y') v[kGrossIncome] = v[kL52];

  // Part II.
  v[kL24c] = Sub32(v[kL24a], v[kL24b]);
  v[kL36] = SumLines(v, kL13, kL35Last);

  v[kL37] = Sub32(v[kGrossIncome], v[kL36]);
  v[kNetProfit] = v[kL37];
  v[kL37NotAllowed] = v[kL37NotAllowed] < 0 ? Neg32(v[kL37NotAllowed]) : v[kL37NotAllowed];
  if (v[kL37] < 0) v[kNetProfit] = Smaller(Add32(v[kL37], v[kL37NotAllowed]), 0);

  UpdateInstanceTable(kSumSchedFTable, v[kGrossIncome], v[kNetProfit], t[0], spouse);
}

}  // namespace

uint16_t SchedF(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventOpen) {
    Mod().eraseTitle = kEraseSchedF;
    if (Mod().pageIndex == 0) SetFieldType(kOwnerField, kTypeTaxSpouse);
  }
  if (event == kEventCalc) Calculate();
  return answer;
}
