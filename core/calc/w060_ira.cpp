// The IRA deduction worksheet ("W060"), screens TSW060 (the deduction),
// TSW062 (worksheet 1), TSW064 (worksheet 2) and TSW066 (worksheet 2 for a
// non-working spouse). Worksheet 1 allows the full deduction; worksheet 2,
// for those covered by a retirement plan at work with a modified adjusted
// gross income between the two limits of their filing status, a reduced
// one; above the second limit nothing is deductible (worksheet 0).
//
// Record layout: text 0 covered by a plan (Y/N), text 1 the spouse chooses
// to be treated as non-working (Y/N), text 10 the placeholder field of the
// worksheet screens; value 0 the worksheet chosen. Per person at offset
// o = 0 (taxpayer) or 30 (spouse): o+11 line 1a and o+1 line 1b paid in
// 1987 and 1988 (typed), o+2 line 1c, o+3 line 2a, o+4 line 2b (typed),
// o+5 line 2c, o+10 line 3, o+6 line 4, o+7 line 5 (typed), o+8 line 6
// deductible, o+9 line 7 non-deductible; worksheet 1 lines 1, 2, 3a, 3b in
// o+12..o+15, worksheet 2 lines 1..8, 9a, 9b, 10 in o+17..o+27. Spouse
// only: 60 modified AGI, 62..67 worksheet 1 lines 4..8b and 70..80
// worksheet 2 lines 11..20 of a non-working spouse.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kSpouse = 30;  // offset of the spouse's values
using w060::kWorksheet;
constexpr int kModifiedAgi = 60;
constexpr int kPlaceholderText = 10;

// Lines of the deduction, at the person's offset.
enum : int {
  kL1b = 1,
  kL1c = 2,
  kL2a = 3,
  kL2b = 4,
  kL2c = 5,
  kL4MaxDeductible = 6,
  kL5NotDeducted = 7,
  kL6Deductible = 8,
  kL7NonDeductible = 9,
  kL3MaxContribution = 10,
  kL1a = 11,
  // worksheet 1
  kW1L1 = 12,
  kW1L2,
  kW1L3a,
  kW1L3b,
  // worksheet 2
  kW2L1 = 17,
  kW2L2,
  kW2L3,
  kW2L4,
  kW2L5,
  kW2L6,
  kW2L7,
  kW2L8,
  kW2L9a,
  kW2L9b,
  kW2L10,
};

// Worksheet 1, non-working spouse (lines 4 to 8b).
enum : int { kN1L4 = 62, kN1L5, kN1L6, kN1L7, kN1L8a, kN1L8b };
// Worksheet 2, non-working spouse (lines 11 to 20).
enum : int {
  kN2L11 = 70,
  kN2L12,
  kN2L13,
  kN2L14,
  kN2L15,
  kN2L16,
  kN2L17,
  kN2L18,
  kN2L19a,
  kN2L19b,
  kN2L20,
};

constexpr int32_t kMaxContribution = 2000;
constexpr int32_t kMaxWithNonWorkingSpouse = 2250;
constexpr int32_t kFullDeductionRange = 10000;  // line 5 from which worksheet 1 applies
constexpr int32_t kMinimumLimit = 200;
constexpr int32_t kRate20 = 200;   // 20%
constexpr int32_t kRate225 = 225;  // 22.5%

// Modified AGI limits of worksheets 1 and 2 by filing status 1 to 5.
constexpr int32_t kLimit1[] = {25000, 40000, 0, 25000, 40000};
constexpr int32_t kLimit2[] = {35000, 50000, 10000, 35000, 50000};

constexpr int kMsgComplete8606 = 6;

// The filing status as a table index; anything outside 1..5 counts as single.
int StatusIndex() {
  const int32_t status = Summary(kSumFilingStatus);
  return status >= 1 && status <= 5 ? status - 1 : 0;
}

int32_t RoundUpTo10(int32_t x) {
  return Add32(x, 9) / 10 * 10;
}

// Rate r of x rounded up to a multiple of $10, at least $200.
int32_t ReducedLimit(int32_t r, int32_t x) {
  return Larger(kMinimumLimit, RoundUpTo10(Rate(r, x)));
}

int32_t Smallest(int32_t a, int32_t b, int32_t c) {
  return Smaller(Smaller(a, b), c);
}

void OpenScreen() {
  Mod().eraseTitle = kEraseIra;
  for (int n = 1; n <= Scr().N; ++n) {
    const FieldDesc* f = FieldAt(n);
    if (f && f->isNumeric() && f->index() == kWorksheet) ClearEntryFlag(n);
  }
  if (Mod().pageIndex >= 1 && Mod().pageIndex <= 3) SetFieldType(Scr().N, kTypeText);
}

struct Household {
  int32_t* v;
  int status;       // filing status index
  bool nonWorking;  // joint return with a spouse treated as non-working
  int persons;      // 2: taxpayer and spouse, 1: taxpayer only
  int32_t m;        // modified adjusted gross income
};

void WorksheetTwo(Household& r, int& worksheet) {
  int32_t* v = r.v;
  for (int j = 0; j < r.persons; ++j) {
    int32_t* p = v + kSpouse * j;
    p[kW2L1] = kLimit2[r.status];
    p[kW2L2] = Summary(kSumTotalIncome);
    p[kW2L3] = Sub32(Summary(kSumTotalIncome), r.m);
    p[kW2L4] = r.m;
    if (p[kW2L4] >= p[kW2L1]) {
      worksheet = 0;
      continue;
    }
    p[kW2L5] = Sub32(p[kW2L1], p[kW2L4]);
    if (p[kW2L5] >= kFullDeductionRange) {
      worksheet = 1;
      continue;
    }
    p[kW2L6] = ReducedLimit(kRate20, p[kW2L5]);
    p[kW2L7] = p[kL2c];
    p[kW2L8] = p[kL1c];
    p[kW2L9a] = Smallest(p[kW2L6], p[kW2L7], p[kW2L8]);
    p[kW2L9b] = FloorZero(Sub32(p[kW2L9a], p[kL5NotDeducted]));
    p[kW2L10] = Sub32(Smaller(p[kW2L7], p[kW2L8]), p[kW2L9b]);
    p[kL4MaxDeductible] = p[kW2L9a];
    p[kL6Deductible] = p[kW2L9b];
    p[kL7NonDeductible] = p[kW2L10];
  }
  if (worksheet != 2 || !r.nonWorking) return;

  int32_t* s = v + kSpouse;
  v[kN2L11] = Smaller(v[kW2L7], kMaxWithNonWorkingSpouse);
  v[kN2L12] = Add32(v[kW2L9b], v[kW2L10]);
  v[kN2L13] = FloorZero(Sub32(v[kN2L11], v[kN2L12]));
  v[kN2L14] = Smaller(s[kL1c], v[kN2L13]);
  v[kN2L15] = ReducedLimit(kRate225, v[kW2L5]);
  v[kN2L16] = v[kW2L9b];
  v[kN2L17] = FloorZero(Sub32(v[kN2L15], v[kN2L16]));
  v[kN2L18] = Smaller(v[kN2L14], v[kN2L17]);
  v[kN2L19a] = Smallest(v[kW2L6], v[kW2L7], v[kN2L18]);
  v[kN2L19b] = FloorZero(Sub32(v[kN2L19a], s[kL5NotDeducted]));
  v[kN2L20] = FloorZero(Sub32(v[kN2L14], v[kN2L19b]));
  s[kL4MaxDeductible] = v[kN2L19a];
  s[kL6Deductible] = v[kN2L19b];
  s[kL7NonDeductible] = v[kN2L20];
}

void WorksheetOne(Household& r) {
  int32_t* v = r.v;
  for (int j = 0; j < r.persons; ++j) {
    int32_t* p = v + kSpouse * j;
    p[kW1L1] = p[kL1c];
    p[kW1L2] = p[kL2c];
    p[kW1L3a] = Smaller(p[kW1L1], p[kW1L2]);
    p[kW1L3b] = FloorZero(Sub32(p[kW1L3a], p[kL5NotDeducted]));
    p[kL4MaxDeductible] = p[kW1L3a];
    p[kL6Deductible] = p[kW1L3b];
    p[kL7NonDeductible] = FloorZero(Sub32(p[kW1L3a], p[kW1L3b]));
  }
  if (!r.nonWorking) return;

  int32_t* s = v + kSpouse;
  v[kN1L4] = Smaller(v[kW1L2], kMaxWithNonWorkingSpouse);
  v[kN1L5] = v[kW1L3a];
  v[kN1L6] = Sub32(v[kN1L4], v[kN1L5]);
  v[kN1L7] = s[kL1c];
  v[kN1L8a] = Smallest(v[kW1L2], v[kN1L6], v[kN1L7]);
  v[kN1L8b] = FloorZero(Sub32(v[kN1L8a], s[kL5NotDeducted]));
  s[kL4MaxDeductible] = v[kN1L8a];
  s[kL6Deductible] = v[kN1L8b];
  s[kL7NonDeductible] = FloorZero(Sub32(v[kN1L8a], v[kN1L8b]));
}

// What a non-working spouse could contribute beyond the taxpayer's line 3.
int32_t SpouseShare(const int32_t* v) {
  return Smaller(Sub32(Smaller(v[kL2c], kMaxWithNonWorkingSpouse), v[kL3MaxContribution]),
                 v[kSpouse + kL1c]);
}

void WorksheetZero(Household& r) {
  int32_t* v = r.v;
  for (int j = 0; j < r.persons; ++j) {
    int32_t* p = v + kSpouse * j;
    p[kL4MaxDeductible] = 0;
    p[kL6Deductible] = 0;
    p[kL7NonDeductible] = Smaller(p[kL1c], p[kL2c]);
  }
  if (!r.nonWorking) return;
  int32_t* s = v + kSpouse;
  s[kL4MaxDeductible] = 0;
  s[kL6Deductible] = 0;
  s[kL7NonDeductible] = SpouseShare(v);
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();

  t[kPlaceholderText] = ' ';
  for (int k :
       {kL1c, kL2a, kL2c, kL4MaxDeductible, kL6Deductible, kL7NonDeductible, kL3MaxContribution})
    v[kSpouse + k] = 0;
  ClearLines(v, 12, 29);
  ClearLines(v, 42, 89);

  Household r;
  r.v = v;
  r.status = StatusIndex();
  r.m = Sub32(Summary(kSumTotalIncome), Summary(kSumReimbursed));
  for (int k : {kSumReimbursed + 1, kSumKeogh, kSumKeogh + 1, kSumOtherAdjustments})
    r.m = Sub32(r.m, Summary(k));
  v[kModifiedAgi] = r.m;
  const bool covered = t[w060::kTxCovered] == 'Y';
  const bool joint = Summary(kSumFilingStatus) == 2;
  r.nonWorking = t[w060::kTxNonWorking] == 'Y' && joint;
  r.persons = joint && !r.nonWorking ? 2 : 1;

  for (int j = 0; j < r.persons; ++j) {
    int32_t* p = v + kSpouse * j;
    p[kL1c] = Smaller(Add32(p[kL1a], p[kL1b]), kMaxContribution);
    p[kL2a] = Sub32(Add32(FloorZero(Summary(kSumSelfEmployment + j)), Summary(kSumWages + j)),
                    Summary(kSumKeogh + j));
    p[kL2c] = Add32(p[kL2a], p[kL2b]);
    p[kL3MaxContribution] = Smaller(p[kL1c], p[kL2c]);
  }
  if (r.nonWorking) {
    int32_t* s = v + kSpouse;
    s[kL1c] = Smaller(Add32(s[kL1a], s[kL1b]), kMaxContribution);
    s[kL3MaxContribution] = SpouseShare(v);
  }

  int worksheet = 0;
  if (!covered || r.m <= kLimit1[r.status])
    worksheet = 1;
  else if (r.m <= kLimit2[r.status])
    worksheet = 2;

  if (worksheet == 2) WorksheetTwo(r, worksheet);
  if (worksheet == 1) WorksheetOne(r);
  if (worksheet == 0) WorksheetZero(r);

  v[kWorksheet] = worksheet;
  TaxpayerRec().text[kTpIraWorksheet] = static_cast<char>('0' + worksheet);

  Summary(kSumIra) = v[kL6Deductible];
  Summary(kSumIra + 1) = v[kSpouse + kL6Deductible];
  Summary(kSumNonDeductible) = v[kL7NonDeductible];
  Summary(kSumNonDeductible + 1) = v[kSpouse + kL7NonDeductible];

  if ((Summary(kSumNonDeductible) != 0 || Summary(kSumNonDeductible + 1) != 0) &&
      !FormPresent(kPresentForm8606))
    NoteMessage(kMsgComplete8606);
}

}  // namespace

uint16_t IraWorksheet(uint16_t event) {
  switch (event) {
    case kEventOpen:
      OpenScreen();
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
