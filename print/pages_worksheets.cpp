// The worksheet pages: W-2 wages, the schedule of other income, the earned
// income credit, pensions and social security benefits, the IRA deduction
// and the lettered supplemental schedules. Each loads its worksheet record
// into the form buffer and prints from it; a worksheet that is not on file
// prints nothing.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/calc/form1040.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"
#include "print/module_call.h"
#include "print/page_api.h"

namespace {

bool IsBlankText(const char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (s[i] != ' ' && s[i] != '\0') return false;
  return true;
}

}  // namespace

// The eight employer rows and the totals. The owner (T/S) and church or
// government marks of the rows print from the work text.
void PageW2Worksheet() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "W010")) return;
  std::memcpy(a.work, a.form.text.data(), w010::kEmployerText);
  PrintSection(0);
}

// The schedule prints only when Form 1040 line 21 refers to it, that is
// when the worksheet's calculation finds that it does not fit on the line
// (more than one row, or a first description longer than the line holds).
void PageOtherIncome() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "W020")) return;
  // The calculation also rewrites the line 21 description and the other
  // income total of the taxpayer record; printing leaves both as read.
  std::vector<char> line21(TaxpayerRec().text.begin() + kTpOtherIncomeText,
                           TaxpayerRec().text.begin() + kTpOtherIncomeText + kTpOtherIncomeWidth);
  const int32_t total = Summary(kSumOtherIncome);
  MakeCurrentRecord(a.form);
  OtherIncomeWorksheet(kEventCalc);
  std::copy(line21.begin(), line21.end(), TaxpayerRec().text.begin() + kTpOtherIncomeText);
  Summary(kSumOtherIncome) = total;
  if (Worksheets().otherIncomeAttached) PrintSection(0);
}

// Questions 1 to 5 as YES/NO answers, then the worksheet lines.
void PageEicWorksheet() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "W030")) return;
  for (int i = 0; i < 5; ++i) Answer(3 * i, a.form.text[i]);
  PrintSection(0);
}

// The pension worksheet (W040) and the social security worksheet (W050),
// the second below the first, or alone on its page.
void PagePensionSs() {
  PrintAreas& a = Areas();
  const bool pensions = LoadPageRecord(a.form, "W040") == 1;
  if (pensions) PrintSection(0);
  if (!LoadPageRecord(a.form, "W050")) return;
  for (int i = 0; i < 4; ++i) XMark(i, a.form.text[w050::kTxBoxA + i]);  // boxes A to D
  if (!pensions) PrintSection(-1);
  PrintSection(1);
}

// The contributions and deduction, then the worksheet the deduction was
// figured on (value 0: 1 or 2; 0 when nothing is deductible).
void PageIraWorksheet() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "W060")) return;
  Answer(0, a.form.text[w060::kTxCovered]);
  Answer(3, a.form.text[w060::kTxNonWorking]);
  PrintSection(0);
  if (a.form.num[w060::kWorksheet] == 1) PrintSection(1);
  if (a.form.num[w060::kWorksheet] == 2) PrintSection(2);
}

// One lettered schedule: its 18 rows (description at text 62 + 25i,
// amount in cents value i) up to the last row in use, row 0 always.
void PageSupplemental() {
  using namespace w090;
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, "W090", PageSelector());
  if (!LoadPageRecord(a.form, id)) return;
  const char* text = a.form.text.data();
  int rows = 1;
  for (int i = kRows - 1; i >= 1; --i) {
    if (!IsBlankText(text + kRowText + kRowWidth * i, kRowWidth) || a.form.num[i] != 0) {
      rows = i + 1;
      break;
    }
  }
  a.work[0] = PageSelector();
  PrintSection(0);
  for (int i = 0; i < rows; ++i) {
    std::memcpy(a.work + 20, text + kRowText + kRowWidth * i, kRowWidth);
    a.workNum[0] = a.form.num[i];
    PrintSection(1);
  }
  PrintSection(2);
}
