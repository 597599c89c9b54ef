// The standard deduction chart and the dependent's limit.
#include "core/calc/std_deduction.h"

#include "core/calc/arith.h"

namespace {

// Rows: boxes 0..4; columns: filing status 1..5. Single and head of
// household have no spouse boxes: their counts stop at two, and the cells
// beyond are never read.
// clang-format off
constexpr int32_t kTable[5][5] = {
    {2540, 3760, 1880, 2540, 3760},
    {3750, 5600, 3100, 5150, 5600},
    {4500, 6200, 3700, 5900, 6200},
    {   0, 6800, 4300,    0, 6800},
    {   0, 7400, 4900,    0, 7400},
};
// clang-format on
constexpr int32_t kPerBox[5] = {750, 600, 600, 750, 600};
constexpr int32_t kDependentMinimum = 500;

int Column(int filingStatus) {
  return filingStatus >= 1 && filingStatus <= 5 ? filingStatus - 1 : 0;
}

}  // namespace

int MaxDeductionBoxes(int filingStatus) {
  const int fs = Column(filingStatus) + 1;
  return fs == 1 || fs == 4 ? 2 : 4;
}

int32_t StdDeductionTable(int boxes, int filingStatus) {
  if (boxes < 0) boxes = 0;
  if (boxes > MaxDeductionBoxes(filingStatus)) boxes = MaxDeductionBoxes(filingStatus);
  return kTable[boxes][Column(filingStatus)];
}

int32_t StdDeductionPerBox(int filingStatus) {
  return kPerBox[Column(filingStatus)];
}

int32_t StandardDeduction(int filingStatus, int boxes, bool dependent, int32_t earned) {
  const int32_t full = StdDeductionTable(boxes, filingStatus);
  if (!dependent) return full;
  const int32_t basic = Smaller(Larger(earned, kDependentMinimum), full);
  if (boxes <= 0) return basic;
  if (boxes > MaxDeductionBoxes(filingStatus)) boxes = MaxDeductionBoxes(filingStatus);
  return Smaller(full, Add32(basic, boxes * StdDeductionPerBox(filingStatus)));
}
