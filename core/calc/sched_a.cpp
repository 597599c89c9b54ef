// Schedule A, itemized deductions for 1987 ("A010"). The medical expenses
// count above 7.5% of adjusted gross income, personal interest at 65%, the
// miscellaneous deductions above 2% of adjusted gross income; a negative
// adjusted gross income counts as 0 for both floors. State tax withheld on
// the Forms W-2, moving expenses (Form 3903) and the employee business
// expenses of Form 2106 are brought in; the lines Form 1040 and Form 6251
// need go to the summary area.
//
// Values by line: sched_a in sched_a_b.h.
// Text: 0 the Form 8598 box (Y/N); the descriptions at the positions the
// screen source lists.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kEraseScheduleA[] = "ERASE ALL OF SCHEDULE A";

namespace {

using namespace sched_a;

constexpr int32_t kMedicalFloor = 75;   // 7.5%, in tenths of a percent
constexpr int32_t kPersonalPart = 650;  // 65%
constexpr int32_t kMiscFloor = 20;      // 2%

int32_t Pair(int k) {
  return Add32(Summary(k), Summary(k + 1));
}

void Calculate() {
  int32_t* v = CurrentRecord().num.data();
  const int32_t agi = FloorZero(Summary(kSumAgi));

  // Lines 1 to 4: medical and dental expenses.
  v[kL2] = SumLines(v, kL1a, kL1cLast);
  v[kL3] = Rate(kMedicalFloor, agi);
  v[kL4] = FloorZero(Sub32(v[kL2], v[kL3]));
  Summary(kSumSchedALine4) = v[kL4];

  // Lines 5 to 8: taxes.
  v[kL5Withheld] = Pair(kSumState);
  v[kL5] = Add32(v[kL5Withheld], v[kL5Other]);
  v[kL8] = SumLines(v, kL5, kL7);
  Summary(kSumSchedALine8) = v[kL8];

  // Lines 9 to 13: interest.
  v[kL12b] = Rate(kPersonalPart, v[kL12a]);
  Summary(kSumSchedALine12b) = v[kL12b];
  v[kL13] = Add32(SumLines(v, kL9a, kL11), v[kL12b]);

  // Lines 14 to 17: contributions.
  v[kL17] = Add32(Add32(v[kL14a], v[kL14b]), Add32(v[kL15], v[kL16]));

  // Lines 19 to 25: moving, job and miscellaneous expenses.
  v[kL19] = Summary(kSumMovingExpenses);
  v[kL20] = Pair(kSumUnreimbursed);
  v[kL22] = Add32(v[kL20], v[kL21]);
  v[kL23] = Rate(kMiscFloor, agi);
  v[kL24] = FloorZero(Sub32(v[kL22], v[kL23]));
  Summary(kSumSchedALine24) = v[kL24];
  v[kL25Handicapped] = Pair(kSumHandicapped);

  // Line 26: the total, Form 1040 line 33a.
  const int kTotalOf[] = {kL4, kL8, kL13, kL17, kL18, kL19, kL24, kL25Handicapped, kL25Other};
  int32_t total = 0;
  for (int k : kTotalOf) total = Add32(total, v[k]);
  v[kL26] = total;
  Summary(kSumItemized) = total;
}

}  // namespace

uint16_t ScheduleA(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kEraseScheduleA;
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
