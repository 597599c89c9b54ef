// Form 3903, moving expenses ("3903A"): the distance test, the moving of
// household goods, the three travel blocks (moving trip, house-hunting
// trips, temporary quarters) with unreimbursed meals cut to 80%, the
// qualified real estate expenses and the dollar limits, which are halved
// for a spouse living with a spouse who also started work. The deduction
// goes to Schedule A line 19.
//
// Record layout: the values and the answers are named by line in
// forms_2106_4137.h (namespace form3903). Sections B, C and D (lines 5 to
// 10, 11 to 16 and 17 to 22) are three blocks of the same lines, kBlock
// values apart; in each, the meals reimbursed (line 7) is typed beside the
// travel and the meals.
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
