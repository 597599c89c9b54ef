// The transaction pages of Schedule D, short-term "D010" (k = 0) and
// long-term "D020" (k = 1), through one page routine. Record layout (value
// v, 0-based; the text holds each row's description and dates only):
//   v 0       line 1 total sales reported on Forms 1099-B (short-term page)
//   v 1..9    line 2a / 9a rows 1..9, column (d) sales price
//   v 11..19  their column (e) cost or other basis
//   v 21..29  their column (f) loss, v 31..39 column (g) gain
//   v 68      line 2b / 9b total of column (d) of those rows
//   v 40..42  line 2c / 9c other transactions, column (d); v 45..47 (e);
//             v 50..52 (f) loss; v 70..72 (g) gain
//   v 55      line 3 / 10 gain from Form 2119
//   v 56      line 4 / 11 installment sales (Form 6252)
//   v 65, 57  line 5 / 12 partnerships, S corporations, fiduciaries: loss,
//             gain column
//   v 58      line 13 capital gain distributions (long-term page)
//   v 59      line 14 gain from Form 4797 (long-term page)
//   v 60      line 6 / 15 capital loss carryover
//   v 62, 63  line 7 / 16 totals of columns (f) and (g)
//   v 64      line 8 / 17 net gain or (loss)
#include "core/calc/sched_d.h"

#include "core/calc/arith.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"

const char kEraseSchedDShort[] = "ERASE SHORT-TERM PART OF SCHEDULE D";
const char kEraseSchedDLong[] = "ERASE LONG-TERM PART OF SCHEDULE D";

namespace {

enum : int {
  kRows1099b = 9,
  kSales = 0,  // + row r = 1..9: column (d)
  kCost = 10,  // + r: column (e)
  kLoss = 20,  // + r: column (f)
  kGain = 30,  // + r: column (g)
  kOtherRows = 3,
  kOtherSales = 40,  // + r = 0..2
  kOtherCost = 45,
  kOtherLoss = 50,
  kOtherGain = 70,
  kForm2119 = 55,
  kInstallment = 56,
  kPartnershipGain = 57,
  kDistributions = 58,
  kForm4797 = 59,
  kCarryover = 60,
  kLossTotal = 62,
  kGainTotal = 63,
  kNet = 64,
  kPartnershipLoss = 65,
  kSalesTotal = 68,
};

// The lines of the two pages by name.
constexpr FormLine kShortTermLines[] = {
    {"1", kSales},       {"2B", kSalesTotal}, {"3", kForm2119},
    {"4", kInstallment}, {"6", kCarryover},   {"8", kNet},
};
constexpr FormLine kLongTermLines[] = {
    {"9B", kSalesTotal}, {"10", kForm2119},  {"11", kInstallment}, {"13", kDistributions},
    {"14", kForm4797},   {"15", kCarryover}, {"17", kNet},
};

int32_t AsLoss(int32_t a) {
  return a < 0 ? a : Neg32(a);
}

// One page, k = 0 short-term, k = 1 long-term.
void TransactionPage(int k) {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  v[kSalesTotal] = 0;
  int32_t loss = 0;
  int32_t gain = 0;

  // A Form 2119 gain is brought in even when the page was never keyed: the
  // record is then written so that the gain reaches the schedule.
  v[kForm2119] = Summary(kSum2119ShortGain + k);
  if (v[kForm2119] != 0 && !rec.exists) rec.changed = 1;

  // These two lines are always losses, whatever sign they were typed with.
  v[kPartnershipLoss] = AsLoss(v[kPartnershipLoss]);
  v[kCarryover] = AsLoss(v[kCarryover]);

  for (int r = 1; r <= kRows1099b; ++r) {
    const int32_t d = Sub32(v[kSales + r], v[kCost + r]);
    if (d < 0) {
      v[kLoss + r] = d;
      v[kGain + r] = 0;
      loss = Add32(loss, d);
    } else {
      v[kLoss + r] = 0;
      v[kGain + r] = d;
      gain = Add32(gain, d);
    }
    v[kSalesTotal] = Add32(v[kSalesTotal], v[kSales + r]);
  }
  for (int r = 0; r < kOtherRows; ++r) {
    const int32_t d = Sub32(v[kOtherSales + r], v[kOtherCost + r]);
    if (d < 0) {
      v[kOtherLoss + r] = d;
      v[kOtherGain + r] = 0;
      loss = Add32(loss, d);
    } else {
      v[kOtherLoss + r] = 0;
      v[kOtherGain + r] = d;
      gain = Add32(gain, d);
    }
  }
  gain = Add32(gain, SumLines(v, kForm2119, kForm4797));
  loss = Add32(loss, Add32(v[kPartnershipLoss], v[kCarryover]));
  v[kLossTotal] = loss;
  v[kGainTotal] = gain;
  v[kNet] = Add32(v[kLossTotal], v[kGainTotal]);
}

void ShortTerm() {
  TransactionPage(0);
  UpdatePresentBit(kPresentSchedDShort);
  Summary(kSumSchedDShort) = CurrentRecord().num[kNet];
}

void LongTerm() {
  RecBuf& rec = CurrentRecord();
  rec.num[kDistributions] = Summary(kSumCapGainDistributions);
  // Once the return files Schedule D, Form 1040 line 14 takes its amount
  // from the schedule, so capital gain distributions are carried only
  // through line 13: with another page of the schedule present the
  // long-term page is written for them even when it was never keyed.
  if (rec.num[kDistributions] != 0 && !rec.exists &&
      FormPresent(kPresentSchedDShort | kPresentSchedDBack))
    rec.changed = 1;
  TransactionPage(1);
  UpdatePresentBit(kPresentSchedDLong);
  Summary(kSumSchedDLong) = CurrentPresent() ? rec.num[kNet] : 0;
}

}  // namespace

FormLines SchedDShortTermLines() {
  return kShortTermLines;
}
FormLines SchedDLongTermLines() {
  return kLongTermLines;
}

uint16_t SchedDShortTerm(uint16_t event) {
  if (event == kEventOpen) Mod().eraseTitle = kEraseSchedDShort;
  if (event == kEventCalc) ShortTerm();
  return 1;
}

uint16_t SchedDLongTerm(uint16_t event) {
  if (event == kEventOpen) Mod().eraseTitle = kEraseSchedDLong;
  if (event == kEventCalc) LongTerm();
  return 1;
}
