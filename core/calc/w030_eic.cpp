// The earned income credit worksheet ("W030"), screens TSW030 (the five
// questions) and TSW032 (the worksheet lines).
//
// Record layout: text 0..4 the answers to questions 1 to 5 ('Y', 'N' or
// blank; 1, 2 and 5 are found here, 3 and 4 typed); value 10 line 1a
// wages, 11 other earned income (typed), 1 line 1, 12 line 2a net earnings
// from self-employment, 13 line 2b optional-method earnings (typed), 2 line
// 2, 4 line 3 earned income, 5 line 4 adjusted gross income, 6 line 5, 8
// line 6a, 9 line 6b, 7 line 6c.
#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

enum : int {
  kL1Total = 1,
  kL2SelfEmployment = 2,
  kL3Earned = 4,
  kL4Agi = 5,
  kL5Credit = 6,
  kL6cCredit = 7,
  kL6aCredit = 8,
  kL6bCredit = 9,
  kL1aWages = 10,
  kL1bOther = 11,
  kL2aNetSe = 12,
  kL2bOptional = 13,
};
// The lines of the worksheet by name.
constexpr FormLine kLines[] = {
    {"1A", kL1aWages},    {"1B", kL1bOther},        {"1", kL1Total},    {"2A", kL2aNetSe},
    {"2B", kL2bOptional}, {"2", kL2SelfEmployment}, {"3", kL3Earned},   {"4", kL4Agi},
    {"5", kL5Credit},     {"6A", kL6aCredit},       {"6B", kL6bCredit}, {"6C", kL6cCredit},
};

// The question fields of the first page the module answers itself.
constexpr int kComputedQuestions[] = {1, 2, 5};

constexpr int32_t kAgiLimit = 15432;
constexpr int32_t kTableLimit = 6925;  // below it line 5, else lines 6a to 6c

constexpr int kMsgMayQualify = 1;
constexpr int kMsgNeedLine2b = 2;

void OpenScreen() {
  Mod().eraseTitle = kEraseEic;
  if (Mod().pageIndex == 0)
    for (int n : kComputedQuestions) ClearEntryFlag(n);
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  char* t = rec.text.data();

  ClearLines(v, 0, 9);
  Summary(kSumEic) = 0;

  v[kL1aWages] = Add32(Summary(kSumWages), Summary(kSumWages + 1));
  v[kL1Total] = Add32(v[kL1aWages], v[kL1bOther]);
  v[kL2aNetSe] = Add32(Summary(kSumSelfEmployment), Summary(kSumSelfEmployment + 1));
  v[kL2SelfEmployment] = v[kL2aNetSe];
  const char* tp = TaxpayerRec().text.data();
  if (tp[kTpOptionalSeT] == 'Y' || tp[kTpOptionalSeS] == 'Y') {
    v[kL2SelfEmployment] = v[kL2bOptional];
    if (v[kL2bOptional] == 0) NoteMessage(kMsgNeedLine2b);
  }
  v[kL3Earned] = Add32(v[kL1Total], v[kL2SelfEmployment]);

  t[0] = v[kL3Earned] > 0 ? 'Y' : 'N';
  t[1] = Summary(kSumAgi) < kAgiLimit ? 'Y' : 'N';
  // Married filing jointly, head of household or qualifying widow(er).
  static const char kStatusAnswer[] = "NYNYY";
  const int32_t status = Summary(kSumFilingStatus);
  t[4] = status >= 1 && status <= 5 ? kStatusAnswer[status - 1] : 'N';

  if (t[0] == 'Y' && t[1] == 'Y' && t[2] == ' ' && t[3] == ' ' && t[4] == 'Y')
    NoteMessage(kMsgMayQualify);
  for (int q = 0; q < 5; ++q)
    if (t[q] != 'Y') return;

  if (v[kL3Earned] < 0) return;
  v[kL4Agi] = Summary(kSumAgi);
  if (v[kL4Agi] >= kAgiLimit) return;
  if (v[kL4Agi] < kTableLimit) {
    v[kL5Credit] = EicCredit(v[kL3Earned]);
    Summary(kSumEic) = v[kL5Credit];
  } else {
    v[kL6aCredit] = EicCredit(v[kL3Earned]);
    v[kL6bCredit] = EicCredit(v[kL4Agi]);
    v[kL6cCredit] = Smaller(v[kL6aCredit], v[kL6bCredit]);
    Summary(kSumEic) = v[kL6cCredit];
  }
}

}  // namespace

FormLines EicWorksheetLines() {
  return kLines;
}

// The credit rises by 14% of the income (in $25 steps) to $851 and falls
// by 10% of the income from $6,925 on, to nothing at $15,432.
int32_t EicCredit(int32_t x) {
  if (x < 0) return 0;
  if (x <= 6074) return (14 * ((x / 25) * 25) + 224) / 100;
  if (x <= 6924) return 851;
  if (x <= 15424) return (15420 - (x / 25) * 25) / 10;
  if (x <= 15431) return 1;
  return 0;
}

uint16_t EicWorksheet(uint16_t event) {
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
