// Schedule E, supplemental income: Part I rental and royalty properties
// ("E010 " plus a letter A to Z, one record per property) and the single
// records of the Part I totals ("E020"), Part II partnerships and S
// corporations ("E030"), Part III estates and trusts ("E040") and Parts IV
// to VI ("E050"). The amounts meet in the summary area: each property's
// carried amount at summary 234 + k, the Part I profits and losses, the
// results of Parts II to V, and their total for Form 1040 line 17.
//
// Values by line: sched_e in sched_e_f_r_se.h. Text of a property: 0 the
// letter, 1 personal use over 14 days, 2 active participation (Y/N), 10..41 the
// description of the property, 44.. the line 19 descriptions.
#include <cstdio>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_pass.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/screens/screen_def.h"
#include "core/store/taxpayer.h"

const char kMsgMustBePS[] = "MUST BE \"P\", \"S\" or BLANK";

namespace {

using namespace sched_e;

constexpr int kLetters = 26;
constexpr int kGroupSize = 3;  // properties per printed page

// Which line-19 descriptions of the property on screen were copied from
// another property of its group (shown read-only, not stored here).
bool copiedOther[5] = {};

int LetterIndex(char letter) {
  int k = letter - 'A';
  return k < 0 ? 0 : (k >= kLetters ? kLetters - 1 : k);
}

// Summary 65 := the Part I profits and losses, the farm rental and the
// results of Parts II to V; then `bit` of the present bits follows the
// current record.
void ScheduleETotal(int bit) {
  int32_t total = Add32(Summary(kSumSchedEProfits), Summary(kSumSchedELosses));
  total = Add32(total, Summary(kSumFarmRental));
  total = Add32(total, Summary(kSumSchedEPartII));
  total = Add32(total, Summary(kSumSchedEPartIII));
  total = Add32(total, Summary(kSumSchedEPartIVV));
  Summary(kSumSchedE) = total;
  const RecBuf& rec = CurrentRecord();
  const bool present = rec.exists != 0 || rec.changed != 0;
  uint32_t bits = static_cast<uint32_t>(Summary(kSumSchedEPresent));
  bits = present ? (bits | (1u << bit)) : (bits & ~(1u << bit));
  Summary(kSumSchedEPresent) = static_cast<int32_t>(bits);
}

// The field of the current screen that shows text position `at` (0-based)
// with `width` characters; 0 when there is none.
int TextField(int at, int width) {
  for (int n = 1; n <= Scr().N; ++n) {
    const FieldDesc* f = FieldAt(n);
    if (f && !f->isNumeric() && f->index() == at + 1 && f->width == width) return n;
  }
  return 0;
}

bool Blank(const char* p, int width) {
  for (int i = 0; i < width; ++i)
    if (p[i] != ' ' && p[i] != '\0') return false;
  return true;
}

// Event 2: the descriptions typed on another property of the group are
// shown, read-only, on this one. The spare record buffer is the Form 1040
// buffer, which only the calculation pass uses otherwise.
void ShareOtherDescriptions() {
  RecBuf& rec = CurrentRecord();
  for (int i = 0; i < 5; ++i) {
    copiedOther[i] = false;
    if (int n = TextField(kSchedEOtherText[i], kSchedEOtherWidth[i])) SetFieldFlags(n, kFlagEntry);
  }
  const char self = rec.text[0];
  if (self < 'A' || self > 'Z') return;
  const char first = static_cast<char>('A' + kGroupSize * ((self - 'A') / kGroupSize));
  RecBuf& spare = Form1040Buffer();
  for (char other = first; other < first + kGroupSize && other <= 'Z'; ++other) {
    if (other == self) continue;
    char id[kRecordKeySize];
    snprintf(id, sizeof id, "E010 %c", other);
    if (GetRec(spare, id, 0) != 1) continue;
    for (int i = 0; i < 5; ++i) {
      const int at = kSchedEOtherText[i];
      const int width = kSchedEOtherWidth[i];
      // Only a row left blank on this property shows the group's text; a
      // description of its own stays as typed.
      if (Blank(spare.text.data() + at, width) || !Blank(rec.text.data() + at, width)) continue;
      std::memcpy(rec.text.data() + at, spare.text.data() + at, width);
      if (int n = TextField(at, width)) ClearEntryFlag(n);
      copiedOther[i] = true;
    }
  }
}

// Event 5: a description is stored only with the property it was typed on.
void DropCopiedDescriptions() {
  RecBuf& rec = CurrentRecord();
  for (int i = 0; i < 5; ++i)
    if (copiedOther[i])
      std::memset(rec.text.data() + kSchedEOtherText[i], ' ', kSchedEOtherWidth[i]);
}

void CalcRental() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const int k = LetterIndex(rec.text[0]);

  v[kL20] = SumLines(v, kL6, kL19Last);
  v[kL22] = Add32(v[kL20], v[kL21]);
  v[kL23] = Sub32(Add32(v[kL4Rents], v[kL5Royalties]), v[kL22]);
  v[kCarried] = v[kL23];
  // The loss Form 8582 does not allow is typed with either sign; a
  // property with royalties carries its whole loss.
  v[kL23NotAllowed] = v[kL23NotAllowed] < 0 ? Neg32(v[kL23NotAllowed]) : v[kL23NotAllowed];
  v[kL24] = 0;
  if (v[kL5Royalties] == 0 && v[kL23] < 0) {
    v[kL24] = Smaller(Add32(v[kL23], v[kL23NotAllowed]), 0);
    v[kCarried] = v[kL24];
  }

  Summary(kSumSchedEProperty + k) = v[kCarried];
  int32_t profits = 0, losses = 0;
  for (int j = 0; j < kLetters; ++j) {
    const int32_t a = Summary(kSumSchedEProperty + j);
    if (a < 0) losses = Add32(losses, a);
    if (a > 0) profits = Add32(profits, a);
  }
  Summary(kSumSchedEProfits) = profits;
  Summary(kSumSchedELosses) = losses;
  ScheduleETotal(k);
}

void CalcTotals() {
  int32_t* v = CurrentRecord().num.data();
  v[kL25] = Summary(kSumSchedEProfits);
  v[kL26] = Summary(kSumSchedELosses);
  v[kL27] = Add32(v[kL25], v[kL26]);
  v[kL29] = Add32(v[kL27], v[kL28]);
  Summary(kSumFarmRental) = v[kL28];
  ScheduleETotal(kSchedEBitE020);
}

// Part II, five rows: losses (columns f and h, values 1..5 and 13..17) and
// the section 179 deduction (column i, 19..23) are typed as positive
// numbers and subtracted; income is columns g (7..11) and j (25..29).
void CalcPartII() {
  int32_t* v = CurrentRecord().num.data();
  for (int total : {kL30f, kL30g, kL30h, kL30i, kL30j})
    v[total] = SumLines(v, total - 5, total - 1);
  v[kL31] = Add32(v[kL30g], v[kL30j]);
  v[kL32] = Neg32(Add32(Add32(v[kL30f], v[kL30h]), v[kL30i]));
  v[kL33] = Add32(v[kL31], v[kL32]);
  Summary(kSumSchedEPartII) = v[kL33];
  ScheduleETotal(kSchedEBitE030);
}

// Event 0: the P/S fields of the five rows take a checked letter.
void OpenPartII() {
  for (int n : {2, 7, 12, 17, 22}) {
    SetFieldType(n, kTypeText);
    SetFieldCheck(n, kCheckPartnerKind);
  }
}

void CheckPartII() {
  if (CurrentCheckCode() != kCheckPartnerKind) return;
  const char* typed = Scr().typed;
  if (typed[0] == '\0') return;
  if (typed[1] != '\0' || !std::strchr("PSps ", typed[0])) SetCheckMessage(kMsgMustBePS);
}

// Part III, three rows: losses in columns c (1..3) and e (13..15), typed
// positive; income in columns d (7..9) and f (19..21).
void CalcPartIII() {
  int32_t* v = CurrentRecord().num.data();
  for (int total : {kL34c, kL34d, kL34e, kL34f}) v[total] = SumLines(v, total - 5, total - 3);
  v[kL35] = Add32(v[kL34d], v[kL34f]);
  v[kL36] = Neg32(Add32(v[kL34c], v[kL34e]));
  v[kL37] = Add32(v[kL35], v[kL36]);
  Summary(kSumSchedEPartIII) = v[kL37];
  ScheduleETotal(kSchedEBitE040);
}

void CalcPartIVtoVI() {
  int32_t* v = CurrentRecord().num.data();
  v[kL38] = Add32(v[kL38d], v[kL38e]);
  v[kL41] = Add32(v[kL39], v[kL40]);
  Summary(kSumSchedEPartIVV) = Add32(v[kL38], v[kL41]);
  ScheduleETotal(kSchedEBitE050);
  v[kL42] = Summary(kSumSchedE);
}

}  // namespace

uint16_t SchedERental(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventLoaded) ShareOtherDescriptions();
  if (event == kEventCheckSave) DropCopiedDescriptions();
  if (event == kEventCalc) CalcRental();
  return answer;
}

uint16_t SchedETotals(uint16_t event) {
  if (event == kEventCalc) CalcTotals();
  return 1;
}

uint16_t SchedEPartII(uint16_t event) {
  if (event == kEventOpen) OpenPartII();
  if (event == kEventCheckField) CheckPartII();
  if (event == kEventCalc) CalcPartII();
  return 1;
}

uint16_t SchedEPartIII(uint16_t event) {
  if (event == kEventCalc) CalcPartIII();
  return 1;
}

uint16_t SchedEPartIVtoVI(uint16_t event) {
  if (event == kEventCalc) CalcPartIVtoVI();
  return 1;
}
