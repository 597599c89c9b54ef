// Form 3903, moving expenses ("3903A"): the distance test, the moving of
// household goods, the three travel blocks (moving trip, house-hunting
// trips, temporary quarters) with unreimbursed meals cut to 80%, the
// qualified real estate expenses and the dollar limits, which are halved
// for a spouse living with a spouse who also started work. The deduction
// goes to Schedule A line 19.
//
// Record layout (value v, text t, 0-based):
//   v1 line 1 miles to the new workplace, v2 line 2 miles to the old
//   workplace, v3 line 3 the difference; v5 line 4 household goods
//   per block k = 0 (lines 5-10, travel to the new residence), 10 (lines
//   11-16, house-hunting trips), 20 (lines 17-22, temporary quarters):
//   v10+k travel and lodging without meals, v11+k meals, v16+k meals
//   reimbursed, v12+k the smaller of meals and reimbursement, v13+k
//   unreimbursed meals, v14+k 80% of them, v15+k the block's total
//   v40 line 23 selling the old residence or settling its lease (t10: Y
//   box a, N box b), v41 line 24 buying the new residence or getting a new
//   lease (t11 the same); t12 lived with a spouse who also started work
//   (Y/N); v42 line 25, v43 line 26, v44 line 27, v45 line 28, v48 line 29
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kErase3903[] = "ERASE ALL OF FORM 3903";

namespace {

constexpr int kBlocks[] = {0, 10, 20};
constexpr int32_t kMealsShare = 800;  // 80%
// Limits of lines 26 and 28; half of each for a spouse who lived with a
// spouse who also started work.
constexpr int32_t kLine26Limit = 1500;
constexpr int32_t kLine28Limit = 3000;

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();

  v[3] = FloorZero(Sub32(v[1], v[2]));
  for (int k : kBlocks) {
    v[12 + k] = Smaller(v[11 + k], v[16 + k]);
    v[13 + k] = Sub32(v[11 + k], v[12 + k]);
    v[14 + k] = Rate(kMealsShare, v[13 + k]);
    v[15 + k] = Add32(Add32(v[10 + k], v[12 + k]), v[14 + k]);
  }

  v[42] = Add32(v[25], v[35]);
  const bool halved = t[12] == 'Y';
  v[43] = Smaller(v[42], halved ? kLine26Limit / 2 : kLine26Limit);
  v[44] = Add32(Add32(v[40], v[41]), v[43]);
  v[45] = Smaller(v[44], halved ? kLine28Limit / 2 : kLine28Limit);

  v[48] = Add32(Add32(v[5], v[15]), v[45]);
  Summary(kSumMovingExpenses) = v[48];
}

}  // namespace

uint16_t Form3903(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kErase3903;
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
