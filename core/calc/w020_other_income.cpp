// The schedule of other income ("W020"): eight descriptions (30 characters
// at text 30, 60, ..., 240) with amounts in cents (values 0..7); value 15
// the total in whole dollars, which goes to Form 1040 line 21 together with
// a 21-character description in taxpayer text 481..501: the first row's
// own description when it is the only row and fits, else
// "SCHEDULE ATTACHED".
#include <algorithm>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/form1040.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kRows = 8;
constexpr int kDescText = 30;  // row r's description at text 30 + 30r
constexpr int kDescWidth = 30;
constexpr int kTotal = 15;
constexpr char kAttached[] = "SCHEDULE ATTACHED";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\0';
}

// The length of `s` (width bytes) without its trailing blanks and tabs.
int TrimmedLength(const char* s, int width) {
  int n = width;
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return n;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  const int32_t* v = rec.num.data();
  const char* t = rec.text.data();

  const char* first = t + kDescText;
  int len = TrimmedLength(first, kDescWidth);
  bool attached = len > kTpOtherIncomeWidth;
  for (int r = 1; r < kRows && !attached; ++r)
    attached = TrimmedLength(t + kDescText * (r + 1), kDescWidth) > 0 || v[r] != 0;
  if (attached) {
    first = kAttached;
    len = static_cast<int>(std::strlen(kAttached));
  }
  Worksheets().otherIncomeAttached = attached;

  char* line21 = TaxpayerRec().text.data() + kTpOtherIncomeText;
  std::fill_n(line21, kTpOtherIncomeWidth, ' ');
  std::copy_n(first, std::min(len, kTpOtherIncomeWidth), line21);

  rec.num[kTotal] = CentsToDollars(SumLines(v, 0, kRows - 1));
  Summary(kSumOtherIncome) = rec.num[kTotal];
}

}  // namespace

uint16_t OtherIncomeWorksheet(uint16_t event) {
  if (event == kEventCalc) Calculate();
  return 1;
}
