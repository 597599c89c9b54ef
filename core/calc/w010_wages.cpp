// The W-2 worksheet ("W010"): eight employer rows of compensation, FICA,
// federal and state tax withheld in dollars and cents, each owned by the
// taxpayer or the spouse, and the totals per person in whole dollars that
// go to Form 1040 (wages, withholding, excess FICA), Schedule A (state tax)
// and Schedule SE (church and Medicare qualified government wages).
//
// Record layout (value v, text t, 0-based):
//   row r = 0..7   t 2r owner 'T'/'S', t 2r+1 mark 'C' church / 'G'
//                  government, t 20+20r employer name (20);
//                  v r compensation, v 15+r FICA, v 30+r federal tax,
//                  v 45+r state tax (cents)
//   per column c = 0, 15, 30, 45: v c+12 taxpayer, c+13 spouse, c+14 total
//   80..82 line 1b, 83..85 line 1c, 86..88 line 2, 92..94 line 4,
//   89..91 line 5 (taxpayer, spouse, total)
#include <cctype>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/store/taxpayer.h"

namespace {

using w010::kRows;
constexpr int kColumns[] = {0, 15, 30, 45};  // compensation, FICA, federal, state
constexpr int kFicaColumn = 15;
constexpr int32_t kFicaCapCents = 313170;  // 7.15% of $43,800
constexpr int32_t kFicaCapDollars = 3132;
constexpr int kMsgExcessFica = 3;

// Totals of the record, taxpayer value (the spouse's is + 1, the total + 2).
constexpr int kL1aComp = 12;
constexpr int kL1bExcessReimb = 80;
constexpr int kL1cTipsAdjust = 83;
constexpr int kL2Wages = 86;
constexpr int kL3Fica = 27;
constexpr int kL4TipsTax = 92;
constexpr int kL5ExcessFica = 89;
constexpr int kL6Federal = 42;
constexpr int kL7State = 57;

// Event 0: the owner fields (text 2r, position 2r+1) take the taxpayer/
// spouse type; the church/government fields (position 2r+2) become text
// fields checked by event 4 and shifted to upper case, so that the mark
// the calculation reads is stored as typed.
void OpenScreen() {
  for (int n = 1; n <= Scr().N; ++n) {
    const FieldDesc* f = FieldAt(n);
    if (!f || f->isNumeric() || f->width != 1) continue;
    const int pos = f->index();
    if (pos < 1 || pos > 2 * kRows) continue;
    if (pos % 2 == 1) {
      SetFieldType(n, kTypeTaxSpouse);
    } else {
      SetFieldType(n, kTypeText);
      SetFieldCheck(n, kCheckChurchOrGov);
      SetFieldFlags(n, kFlagUpper);
    }
  }
}

void CheckField() {
  if (CurrentCheckCode() != kCheckChurchOrGov) return;
  const char* typed = Scr().typed;
  if (typed[0] == '\0') return;
  if (typed[1] != '\0' || !std::strchr("CGcg ", typed[0])) SetCheckMessage(kMsgChurchOrGov);
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* t = rec.text.data();
  WorksheetState& ws = Worksheets();

  for (int p = 0; p < 2; ++p) {
    Summary(kSumChurchWages + p) = 0;
    Summary(kSumGovWages + p) = 0;
  }
  ws.w2Spouse = false;

  for (int c : kColumns) {
    v[c + 12] = 0;
    v[c + 13] = 0;
    for (int r = 0; r < kRows; ++r) {
      const int p = SelectorTest(t[2 * r]);
      ws.w2Spouse = ws.w2Spouse || Mod().spouseInstance;
      int32_t amount = v[c + r];
      if (c == kFicaColumn) {
        amount = Smaller(v[c + r], kFicaCapCents);
        if (v[c + r] > kFicaCapCents) NoteMessage(kMsgExcessFica);
      }
      v[c + 12 + p] = Add32(v[c + 12 + p], amount);
      if (c == 0) {
        // Marks typed before the field was shifted to upper case count too.
        const int mark = std::toupper(static_cast<unsigned char>(t[2 * r + 1]));
        if (mark == 'C') Summary(kSumChurchWages + p) = Add32(Summary(kSumChurchWages + p), v[r]);
        if (mark == 'G') Summary(kSumGovWages + p) = Add32(Summary(kSumGovWages + p), v[r]);
      }
    }
    v[c + 12] = CentsToDollars(v[c + 12]);
    v[c + 13] = CentsToDollars(v[c + 13]);
    v[c + 14] = Add32(v[c + 12], v[c + 13]);
  }

  for (int p = 0; p < 2; ++p) {
    Summary(kSumChurchWages + p) = CentsToDollars(Summary(kSumChurchWages + p));
    Summary(kSumGovWages + p) = CentsToDollars(Summary(kSumGovWages + p));
  }

  for (int p = 0; p < 2; ++p) {
    v[kL1bExcessReimb + p] = Summary(kSum2106Excess + p);
    v[kL1cTipsAdjust + p] = Summary(kSum4137Adjust + p);
    v[kL2Wages + p] = Add32(Add32(v[kL1aComp + p], v[kL1bExcessReimb + p]), v[kL1cTipsAdjust + p]);
    v[kL4TipsTax + p] = Summary(kSumTipsTax + p);
    v[kL5ExcessFica + p] =
        FloorZero(Sub32(Add32(v[kL3Fica + p], v[kL4TipsTax + p]), kFicaCapDollars));
  }
  for (int line : {kL1bExcessReimb, kL1cTipsAdjust, kL2Wages, kL5ExcessFica, kL4TipsTax})
    v[line + 2] = Add32(v[line], v[line + 1]);

  Summary(kSumWages) = v[kL2Wages];
  Summary(kSumWages + 1) = v[kL2Wages + 1];
  Summary(kSumFica) = v[kL3Fica];
  Summary(kSumFica + 1) = v[kL3Fica + 1];
  Summary(kSumWithheld) = v[kL6Federal + 2];
  Summary(kSumExcessFica) = v[kL5ExcessFica + 2];
  Summary(kSumState) = v[kL7State];
  Summary(kSumState + 1) = v[kL7State + 1];
}

}  // namespace

uint16_t W2Worksheet(uint16_t event) {
  switch (event) {
    case kEventOpen:
      OpenScreen();
      break;
    case kEventCalc:
      Calculate();
      break;
    case kEventCheckField:
      CheckField();
      break;
    default:
      break;
  }
  return 1;
}
