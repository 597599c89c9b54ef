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

using namespace form3903;

constexpr int kBlocks[] = {0, kBlock, 2 * kBlock};
constexpr int32_t kMealsShare = 800;  // 80%
// Limits of lines 26 and 28; half of each for a spouse who lived with a
// spouse who also started work.
constexpr int32_t kLine26Limit = 1500;
constexpr int32_t kLine28Limit = 3000;

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();

  v[kL3] = FloorZero(Sub32(v[kL1], v[kL2]));
  for (int k : kBlocks) {
    v[kL8 + k] = Smaller(v[kL6 + k], v[kL7 + k]);
    v[kL9 + k] = Sub32(v[kL6 + k], v[kL8 + k]);
    v[kL9Share + k] = Rate(kMealsShare, v[kL9 + k]);
    v[kL10 + k] = Add32(Add32(v[kL5 + k], v[kL8 + k]), v[kL9Share + k]);
  }

  v[kL25] = Add32(v[kL16], v[kL22]);
  const bool halved = t[kTxSpouseAlsoWorks] == 'Y';
  v[kL26] = Smaller(v[kL25], halved ? kLine26Limit / 2 : kLine26Limit);
  v[kL27] = Add32(Add32(v[kL23], v[kL24]), v[kL26]);
  v[kL28] = Smaller(v[kL27], halved ? kLine28Limit / 2 : kLine28Limit);

  v[kL29] = Add32(Add32(v[kL4], v[kL10]), v[kL28]);
  Summary(kSumMovingExpenses) = v[kL29];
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
