// Schedule C. Record layout (value v, text t, 0-based):
//   v 1 L months in operation       v 5 1a gross receipts, v 6 1b returns
//   v 7 1c, v 8 2 cost of goods sold, v 9 3 gross profit, v 10 4 other
//   income, v 11 5 gross income
//   v 15..36 lines 6 to 26a; v 45 26b meals not subject to the 80% limit,
//   v 46 meals subject to it, v 47 26c 20% of v 46, v 37 26d; v 38 27;
//   v 48 28a wages, v 49 28b jobs credit, v 39 28c; v 40..44 29 other
//   expenses; v 51 30 total deductions; v 52 31 net profit or (loss);
//   v 53 disallowed loss (Form 6198); v 54 net profit or allowed loss
//   Part III: v 60..64 lines 1 to 5, v 65 line 6, v 66 line 7, v 68 line 8
//   t 0 letter, t 1 owner 'T'/'S', t 2..11 the answers E to M, t 18 line 32
#include "core/calc/sched_c.h"

#include "core/calc/arith.h"
#include "core/calc/instance_table.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/screens/screen_def.h"

const char kEraseSchedC[] = "ERASE ALL OF THIS SCHEDULE C";

namespace {

using namespace sched_c;

constexpr int kOwnerField = 2;  // on the first page
constexpr int kTxtLetter = 0;
constexpr int kTxtOwner = 1;

int32_t Abs32(int32_t a) {
  return a < 0 ? Neg32(a) : a;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();
  const int spouse = SelectorTest(t[kTxtOwner]);

  // Part III, cost of goods sold.
  v[kP3L6] = SumLines(v, kP3First, kP3Last);
  v[kP3L8Cogs] = Sub32(v[kP3L6], v[kP3L7Ending]);
  v[kL2Cogs] = v[kP3L8Cogs];

  // Part I, income.
  v[kL1c] = Sub32(v[kL1aGross], v[kL1bReturns]);
  v[kL3GrossProfit] = Sub32(v[kL1c], v[kL2Cogs]);
  v[kL5GrossIncome] = Add32(v[kL3GrossProfit], v[kL4OtherIncome]);

  // Part II: 20% of the meals subject to the 80% limit is not deductible;
  // the wages are reduced by the jobs credit.
  v[kL26c20Percent] = Rate(200, v[kL26bLimited]);
  v[kL26dMeals] = Sub32(Add32(v[kL26bNotLimited], v[kL26bLimited]), v[kL26c20Percent]);
  v[kL28cWages] = Sub32(v[kL28aWages], v[kL28bJobsCredit]);
  v[kL30Deductions] = SumLines(v, kFirstDeduction, kLastDeduction);

  // Net profit; a loss is allowed only beyond the amount not at risk,
  // whichever sign the disallowed loss was typed with.
  v[kL31Net] = Sub32(v[kL5GrossIncome], v[kL30Deductions]);
  v[kNetAllowed] = v[kL31Net];
  v[kDisallowed] = Abs32(v[kDisallowed]);
  if (v[kL31Net] < 0) v[kNetAllowed] = Smaller(Add32(v[kL31Net], v[kDisallowed]), 0);

  UpdateInstanceTable(kSumSchedCTable, v[kL5GrossIncome], v[kNetAllowed], t[kTxtLetter], spouse);
}

}  // namespace

uint16_t ScheduleC(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kEraseSchedC;
      if (Mod().pageIndex == 0) SetFieldType(kOwnerField, kTypeTaxSpouse);
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return answer;
}
