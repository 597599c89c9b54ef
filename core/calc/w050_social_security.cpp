// The social security benefits worksheet ("W050"): how much of the
// benefits of Form 1040 line 20a is taxable (line 20b).
//
// Record layout: text 0 'Y' when married filing separately and living
// apart from the spouse all year; text 1..4 the filing status boxes A to D
// (the chosen one 'Y'); four benefit rows of a 25-character description
// (text 10 + 25r) and an amount (values 0..3); values 10..19 lines 1 to 10.
#include "core/calc/arith.h"
#include "core/calc/form1040.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

enum : int {
  kL1Benefits = 10,
  kL2Half,
  kL3Income,
  kL4,
  kL5Adjustments,
  kL6,
  kL7Base,
  kL8,
  kL9Half,
  kL10Taxable,
};
// The lines of the worksheet by name.
constexpr FormLine kLines[] = {
    {"1", kL1Benefits}, {"2", kL2Half}, {"3", kL3Income}, {"4", kL4},     {"5", kL5Adjustments},
    {"6", kL6},         {"7", kL7Base}, {"8", kL8},       {"9", kL9Half}, {"10", kL10Taxable},
};

constexpr int kBoxFields[] = {2, 3, 4, 5};  // the boxes A to D, chosen here
enum Box { kBoxA, kBoxB, kBoxC, kBoxD };
constexpr int32_t kBaseAmount[] = {25000, 32000, 0, 25000};

// Form 1040 lines 7, 8, 9, 10 to 19 and 21, as the summary area has them:
// wages, Schedule C and F totals of both persons, interest, tax-exempt
// interest, dividends, taxable pensions, Schedule E, other income and
// lines 11 + 12 + 15 + 19; line 14 is added as the front page has it.
constexpr int kIncomeSummaries[] = {2, 3, 123, 124, 180, 181, 46, 47, 48, 101, 65, 15, 18};
// Form 1040 line 29: reimbursed expenses, IRA deductions, Keogh and SEP of
// both persons, and lines 25 + 27 + 28 + the line 29 write-in.
constexpr int kAdjustmentSummaries[] = {78, 79, 104, 105, 23, 24, 19};

template <size_t N>
int32_t SumOf(const int (&indexes)[N]) {
  int32_t s = 0;
  for (int k : indexes) s = Add32(s, Summary(k));
  return s;
}

Box ChosenBox(bool livedApart) {
  switch (Summary(kSumFilingStatus)) {
    case 2:
      return kBoxB;
    case 3:
      return livedApart ? kBoxD : kBoxC;
    default:
      return kBoxA;
  }
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();

  for (int b = kBoxA; b <= kBoxD; ++b) t[w050::kTxBoxA + b] = ' ';
  const Box box = ChosenBox(t[0] == 'Y');
  t[w050::kTxBoxA + box] = 'Y';

  v[kL1Benefits] = SumLines(v, 0, 3);
  v[kL2Half] = v[kL1Benefits] / 2;
  // Line 14 is Schedule D's result, or the capital gain distributions
  // when there is no Schedule D: both are income here.
  v[kL3Income] = Add32(SumOf(kIncomeSummaries), Line14CapitalGain());
  v[kL4] = Add32(v[kL2Half], v[kL3Income]);
  v[kL5Adjustments] = SumOf(kAdjustmentSummaries);
  v[kL6] = Sub32(v[kL4], v[kL5Adjustments]);
  v[kL7Base] = kBaseAmount[box];
  v[kL8] = Sub32(v[kL6], v[kL7Base]);
  if (v[kL8] <= 0) {
    v[kL9Half] = 0;
    v[kL10Taxable] = 0;
  } else {
    v[kL9Half] = v[kL8] / 2;
    v[kL10Taxable] = Smaller(v[kL2Half], v[kL9Half]);
  }

  Summary(kSumSocSec) = v[kL1Benefits];
  Summary(kSumTaxableSocSec) = v[kL10Taxable];
}

}  // namespace

FormLines SocialSecurityWorksheetLines() {
  return kLines;
}

uint16_t SocialSecurityWorksheet(uint16_t event) {
  switch (event) {
    case kEventOpen:
      for (int n : kBoxFields) ClearEntryFlag(n);
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
