// Form 4562, depreciation and amortization, kept per asset group (selector
// letter A to Z) in three records of that letter. The values are named by
// line in forms_4562_8606.h (namespace form4562); below, where each record
// keeps its rows and texts.
//
// "4562A" (screens TS4562A, TS4562B, TS4562C). Text 0 the letter, 1..40
// the business or activity. Part I: line 1 rows r = 0, 1 (description 20
// characters at text 41 + 28r, date placed in service 8 at 61 + 28r) with
// cost in values 0, 1 and expense deduction in values 3, 4; value 5
// line 2 (listed property, from 4562B); 6 line 3; 8 the cost of all
// section 179 property; 7 line 4; 9 line 5. Part II: lines 6a to 6h on ten
// rows (6g and 6h have two each), basis in values 10..19 and deduction,
// column (g), in 20..29; value 32 line 7 (listed property, from 4562B); 33
// line 8 (property placed in service before 1987); 34 the balance, lines 5
// to 8. Row i of line 6 has its date placed in service (8 characters) at
// text 100 + 20i, recovery period (4) at 108 + 20i, convention (3) at
// 112 + 20i and method (5) at 115 + 20i. Lines 9 and 10 in values 41, 42, line 11 the total in 43.
// Amortization: three rows j with cost in 44..46 and this year's amount in
// 47..49, total (line 12) in 50; description (16 characters) at text
// 300 + 40j, date acquired (8) at 316 + 40j, code section (8) at 324 + 40j
// and period or percentage (8) at 332 + 40j.
//
// "4562B" (TS4562D), listed property: text 1 and 2 the two evidence
// questions (Y/N); nine rows r with the type of property (14 characters)
// at text 3 + 26r, date placed in service (8) at 17 + 26r, recovery period
// (4) at 25 + 26r and method/convention (6) at 240 + 6r; business use in
// values 0..8 (percent),
// cost or basis 10..18, depreciation (column (g)) 20..28 and section 179
// expense (column (h)) 30..38; totals in 40 (g) and 41 (h).
//
// "4562C" (TS4562E), vehicles 1 to 6: for vehicle i (0..5) total miles,
// business miles, commuting miles and personal miles in values 4i+1 to
// 4i+4; text 1..18 the three questions per vehicle (question q, vehicle i
// at text 1 + 6q + i) and 19..23 the five questions for employers.
#include <cstdio>
#include <vector>

#include "core/calc/arith.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/store/records.h"

const char kErase4562[] = "ERASE FRONT OF THIS FORM 4562";

namespace {

using namespace form4562;

// The id of instance `letter` of `group`: the group in five characters and
// the letter ("4562AB").
void InstanceId(char* out, const char* group, char letter) {
  std::snprintf(out, kRecordKeySize, "%-5.5s%c", group, letter);
}

void CalculateFront(int32_t* v) {
  // Line 3: the expense deductions of line 1 (values 3 and 4) and line 2.
  v[kL3] = Smaller(SumLines(v, kL1Expense, kL2), kSection179Limit);
  v[kL4] = FloorZero(Sub32(v[kSection179Cost], kSection179CostThreshold));
  v[kL5] = FloorZero(Sub32(v[kL3], v[kL4]));
  v[kBalance] =
      Add32(Add32(Add32(SumLines(v, kL6Deduction, kL6DeductionLast), v[kL5]), v[kL7]), v[kL8]);
  v[kL11] = Add32(Add32(v[kBalance], v[kL9]), v[kL10]);
  v[kL12] = SumLines(v, kL12Amount, kL12AmountLast);
}

void CalculateListed(int32_t* v) {
  v[kListedTotalG] = SumLines(v, kListedDepreciation, kListedDepreciationLast);
  v[kListedTotalH] = SumLines(v, kListedSection179, kListedSection179Last);
}

// After the listed-property page was saved: its totals become lines 2 and
// 7 of the front record of the same letter, which is recomputed and
// written. It is forced only when a total is not 0, so an absent front
// record is not created for nothing and an unchanged one is not rewritten.
void PostListedTotals() {
  RecBuf& rec = CurrentRecord();
  const int32_t g = rec.num[kListedTotalG];
  const int32_t h = rec.num[kListedTotalH];
  char id[kRecordKeySize];
  InstanceId(id, "4562A", RecordSelector());
  RecBuf& work = Mod().work;
  MakeCurrent(work);
  const bool found = GetRec(work, id, 0) == 1;
  const std::vector<int32_t> num(work.num);
  const std::vector<char> text(work.text);
  work.num[kL2] = h;
  work.num[kL7] = g;
  if (!work.text.empty()) work.text[0] = RecordSelector();
  CalculateFront(work.num.data());
  if (found && (work.num != num || work.text != text)) work.changed = 1;
  PutRec(work, g != 0 || h != 0 ? 1 : 0);
}

}  // namespace

uint16_t Form4562Front(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventOpen) Mod().eraseTitle = kErase4562;
  if (event == kEventCalc) CalculateFront(CurrentRecord().num.data());
  return answer;
}

uint16_t Form4562Listed(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventCalc) CalculateListed(CurrentRecord().num.data());
  if (event == kEventSaved) PostListedTotals();
  return answer;
}

uint16_t Form4562Vehicles(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventCalc) {
    int32_t* v = CurrentRecord().num.data();
    for (int i = 0; i < kVehicles; ++i) {
      int32_t* m = v + kVehicleStride * i;
      m[kVehicleL4] = Sub32(Sub32(m[kVehicleL1], m[kVehicleL2]), m[kVehicleL3]);
    }
  }
  return answer;
}
