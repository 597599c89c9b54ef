// The back page of Schedule D, "D030". Record layout (value v, text t,
// 0-based; all computed unless marked):
//   v 1 line 18 combined net gain or (loss); v 2 line 19 allowable loss
//   v 10..18 lines 20 to 28, Part IV alternative tax
//   v 20..29 lines 29 to 38, Part V capital loss carryovers to 1988
//   t 0 line 39 election out of the installment method (entered, Y/N)
//   v 31 line 40 face amount, v 32 line 41 valuation percentage (two
//   decimals) (entered)
//   v 40..45 lines 42 to 47 bartering income (entered; t 20..69 the
//   identification of line 47), v 46 line 48 total
//   t 18 the placeholder field of the summary screen, kept blank
#include <algorithm>

#include "core/calc/arith.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/sched_d.h"
#include "core/calc/summary.h"
#include "core/calc/tax_rate.h"
#include "core/screens/screen_def.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"

const char kEraseSchedDBack[] = "ERASE BACK PAGE OF SCHEDULE D";

namespace {

enum : int {
  kL18Combined = 1,
  kL19Allowable = 2,
  kL20Taxable = 10,
  kL21Gain = 11,
  kL22 = 12,
  kL23Amount = 13,
  kL24 = 14,
  kL25 = 15,
  kL26Tax = 16,
  kL27 = 17,
  kL28AltTax = 18,
  kL29StLoss = 20,
  kL30LtGain = 21,
  kL31 = 22,
  kL32 = 23,
  kL33StCarryover = 24,
  kL34LtLoss = 25,
  kL35StGain = 26,
  kL36 = 27,
  kL37 = 28,
  kL38LtCarryover = 29,
  kBarterFirst = 40,
  kBarterLast = 45,
  kL48BarterTotal = 46,
};
// The lines of "D030" by name; lines 42 to 47 are one value each from
// kBarterFirst on.
constexpr FormLine kLines[] = {
    {"18", kL18Combined},
    {"19", kL19Allowable},
    {"20", kL20Taxable},
    {"21", kL21Gain},
    {"22", kL22},
    {"23", kL23Amount},
    {"24", kL24},
    {"25", kL25},
    {"26", kL26Tax},
    {"27", kL27},
    {"28", kL28AltTax},
    {"29", kL29StLoss},
    {"30", kL30LtGain},
    {"31", kL31},
    {"32", kL32},
    {"33", kL33StCarryover},
    {"34", kL34LtLoss},
    {"35", kL35StGain},
    {"36", kL36},
    {"37", kL37},
    {"38", kL38LtCarryover},
    {"42", kBarterFirst},
    {"43", kBarterFirst + 1},
    {"44", kBarterFirst + 2},
    {"45", kBarterFirst + 3},
    {"46", kBarterFirst + 4},
    {"47", kBarterFirst + 5},
    {"48", kL48BarterTotal},
};
constexpr int kTxtPlaceholder = 18;

constexpr int32_t kLossLimit[5] = {-3000, -3000, -1500, -3000, -3000};
constexpr int32_t kThreshold[5] = {27000, 45000, 22500, 38000, 45000};
constexpr int32_t kLine23[5] = {16800, 28000, 14000, 23000, 28000};

int StatusIndex(int filingStatus) {
  return filingStatus >= 1 && filingStatus <= 5 ? filingStatus - 1 : 0;
}

int32_t Abs32(int32_t a) {
  return a < 0 ? Neg32(a) : a;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  rec.text[kTxtPlaceholder] = ' ';
  const int status = Summary(kSumFilingStatus);
  const int32_t st = Summary(kSumSchedDShort);
  const int32_t lt = Summary(kSumSchedDLong);

  // Part III: the combined result and the loss limit.
  v[kL18Combined] = Add32(st, lt);
  v[kL19Allowable] = 0;
  if (v[kL18Combined] >= 0) {
    Summary(kSumSchedDLine14) = v[kL18Combined];
  } else {
    v[kL19Allowable] = Larger(v[kL18Combined], CapitalLossLimit(status));
    Summary(kSumSchedDLine14) = v[kL19Allowable];
  }

  // Part IV, only with a net long-term gain, a net gain and a taxable
  // income above the threshold. The lines are cleared first so that a
  // result of an earlier calculation does not stay when the tax no longer
  // applies.
  ClearLines(v, kL20Taxable, kL28AltTax);
  Summary(kSumSchedDTax) = 0;
  Summary(kSumSchedDTax) = MaximumRateTax(Summary(kSumLine34LessExemptions), lt, v[kL18Combined],
                                          status, v + kL20Taxable);

  // Part V, only when the loss is over the limit.
  ClearLines(v, kL29StLoss, kL38LtCarryover);
  if (v[kL18Combined] < v[kL19Allowable]) {
    if (st < 0) v[kL29StLoss] = Neg32(st);
    if (v[kL29StLoss] > 0) {
      if (lt > 0) v[kL30LtGain] = lt;
      v[kL31] = Sub32(v[kL29StLoss], v[kL30LtGain]);
      v[kL32] = Smaller(Abs32(v[kL19Allowable]), v[kL31]);
      v[kL33StCarryover] = Sub32(v[kL31], v[kL32]);
    }
    if (lt < 0) v[kL34LtLoss] = Neg32(lt);
    if (v[kL34LtLoss] > 0) {
      if (st > 0) v[kL35StGain] = st;
      v[kL36] = Sub32(v[kL34LtLoss], v[kL35StGain]);
      v[kL37] = Sub32(Abs32(v[kL19Allowable]), v[kL32]);
      v[kL38LtCarryover] = Sub32(v[kL36], v[kL37]);
    }
  }

  // Part VII, bartering income.
  v[kL48BarterTotal] = SumLines(v, kBarterFirst, kBarterLast);

  // The bit follows the back page's own record, in whichever buffer the
  // pass holds it.
  UpdatePresentBit(kPresentSchedDBack);
}

}  // namespace

FormLines SchedDBackLines() {
  return kLines;
}

int32_t CapitalLossLimit(int filingStatus) {
  return kLossLimit[StatusIndex(filingStatus)];
}

int32_t MaximumRateTax(int32_t taxable, int32_t longTerm, int32_t net, int filingStatus,
                       int32_t* parts) {
  if (longTerm <= 0 || net <= 0 || taxable <= AlternativeTaxThreshold(filingStatus)) return 0;
  int32_t local[kL28AltTax - kL20Taxable + 1] = {};
  int32_t* p = parts ? parts : local;
  auto line = [p](int l) -> int32_t& { return p[l - kL20Taxable]; };
  line(kL20Taxable) = taxable;
  line(kL21Gain) = Smaller(longTerm, net);
  line(kL22) = Sub32(taxable, line(kL21Gain));
  line(kL23Amount) = AlternativeTaxLine23(filingStatus);
  line(kL24) = Larger(line(kL22), line(kL23Amount));
  line(kL25) = Sub32(taxable, line(kL24));
  line(kL26Tax) = Tax(line(kL24), filingStatus);
  line(kL27) = Rate(280, line(kL25));
  line(kL28AltTax) = Add32(line(kL26Tax), line(kL27));
  return line(kL28AltTax);
}
int32_t AlternativeTaxThreshold(int filingStatus) {
  return kThreshold[StatusIndex(filingStatus)];
}
int32_t AlternativeTaxLine23(int filingStatus) {
  return kLine23[StatusIndex(filingStatus)];
}

uint16_t SchedDBack(uint16_t event) {
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = kEraseSchedDBack;
      // The summary screen has nothing to type but its placeholder, which
      // takes any character.
      if (Mod().pageIndex == 0) SetFieldType(Scr().N, kTypeText);
      break;
    case kEventCalc:
      Calculate();
      break;
    default:
      break;
  }
  return 1;
}
