// Form 2210, underpayment of estimated tax by individuals: the required
// annual payment, the four installments, what was paid for each, and the
// penalty, interest on each installment's underpayment from its due date
// until it was paid, at 9%, 10% and 11% in three rate periods, payments
// applied in date order.
//
// Record "2210A": its values are named by line in form2210.h, with the
// 1986 tax of lines A to H, the other taxes of line 2 and the credits of
// lines 4 to 6, the four installment columns of lines 14 to 22, the days
// and penalties of lines 24 to 26 and lines 27 to 32. Eight estimated
// payments: amounts from kPaymentAmount, dates "MM/DD/YY" at text
// 20 + 8k.
#include "core/calc/form2210.h"

#include <algorithm>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/summary.h"
#include "core/console/debug_log.h"
#include "core/screens/screen_def.h"
#include "core/store/taxpayer.h"

const char kErase2210[] = "ERASE ALL OF FORM 2210";

namespace {

using namespace form2210;

constexpr int kColumns = 4;
constexpr int kPeriods = 3;
constexpr int kPayments = 8;
constexpr int kDateText = 20;
constexpr int kDateWidth = 8;
constexpr int kMsgMayOwePenalty = 11;
constexpr int32_t kMinimumUnderpayment = 500;
constexpr int32_t kRate80 = 800;

const char* const kDueDates[kColumns] = {"04/15/87", "06/15/87", "09/15/87", "01/15/88"};
const char* const kBoundaries[kPeriods + 1] = {"04/15/87", "09/30/87", "12/31/87", "04/15/88"};
constexpr int32_t kPeriodRate[kPeriods] = {90, 100, 110};  // tenths of a percent
constexpr int64_t kPeriodDivisor[kPeriods] = {365000, 365000, 366000};
// The rounding addend of every part, the same in all three periods.
constexpr int64_t kPartRounding = 182000;

struct Dates {
  bool converted = false;
  int32_t due[kColumns];
  int32_t boundary[kPeriods + 1];
};

Dates& Converted() {
  static Dates dates;
  if (!dates.converted) {
    for (int c = 0; c < kColumns; ++c) dates.due[c] = DayNumber(kDueDates[c]);
    for (int p = 0; p <= kPeriods; ++p) dates.boundary[p] = DayNumber(kBoundaries[p]);
    dates.converted = true;
  }
  return dates;
}

struct Payment {
  int32_t amount;
  int32_t day;
};

struct Table {
  PenaltyPart parts[kMaxPenaltyParts];
  int count = 0;
};

Table& Penalties() {
  static Table table;
  return table;
}

// trunc((days x rate x amount + 182,000) / divisor), negated when exactly
// one of days and amount is negative; formed exactly in 64 bits and cut to
// 32 like every amount.
int32_t PartPenalty(int32_t days, int p, int32_t amount) {
  if (days == 0 || amount == 0) return 0;
  const int64_t d = days < 0 ? -static_cast<int64_t>(days) : days;
  const int64_t a = amount < 0 ? -static_cast<int64_t>(amount) : amount;
  int64_t q = (d * kPeriodRate[p] * a + kPartRounding) / kPeriodDivisor[p];
  if ((days < 0) != (amount < 0)) q = -q;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(q)));
}

// One part of the penalty: kept in the table (and traced) when above 0;
// its value counts toward the period's penalty in every case.
int32_t AddPart(int c, int p, int32_t days, int32_t amount) {
  const int32_t penalty = PartPenalty(days, p, amount);
  if (penalty > 0) {
    if (DebugLevel() > 0)
      DebugLog("  per=%d, col=%d, days=%3ld, pct=%3d, amt=%6ld, ans=%6ld\n", p, c,
               static_cast<long>(days), static_cast<int>(kPeriodRate[p]), static_cast<long>(amount),
               static_cast<long>(penalty));
    Table& t = Penalties();
    if (t.count < kMaxPenaltyParts) t.parts[t.count++] = PenaltyPart{p, c, days, penalty, 0};
  }
  return penalty;
}

// The penalty of column c in period p on what is still unpaid (`remaining`,
// reduced as payments of the period are applied to it); its days and
// penalty go to the record's values of lines 24 to 26.
void PeriodPenalty(int32_t* v, int c, int p, int32_t& remaining, Payment* list, int n) {
  const Dates& dt = Converted();
  const int32_t start = Larger(dt.due[c], dt.boundary[p]);
  int32_t lastDays = 0;
  int32_t sum = 0;
  for (int k = 0; k < n && remaining > 0; ++k) {
    Payment& e = list[k];
    // A payment dated on or before the column's due date is already part
    // of the column's line 19 (or an earlier column's): what is left of it
    // cannot pay the column's underpayment a second time.
    if (e.amount <= 0 || e.day <= start || e.day > dt.boundary[p + 1]) continue;
    const int32_t days = Sub32(e.day, start);
    const int32_t applied = FloorZero(Smaller(remaining, e.amount));
    if (days > 0) {
      sum = Add32(sum, AddPart(c, p, days, applied));
      lastDays = days;
    }
    remaining = Sub32(remaining, applied);
    e.amount = Sub32(e.amount, applied);
  }
  if (remaining > 0) {
    const int32_t days = Sub32(dt.boundary[p + 1], start);
    sum = Add32(sum, AddPart(c, p, days, remaining));
    lastDays = days;
  }
  v[kL24Days + 2 * c + 6 * p] = lastDays;
  v[kL24Penalty + 2 * c + 6 * p] = sum;
}

const char* PaymentDate(const char* text, int k) {
  return text + kDateText + kDateWidth * k;
}

// Lines A to H: the 1986 tax.
void Tax1986(int32_t* v) {
  v[kLB] = SumLines(v, kLBFirst, kLBLast);
  v[kLC] = Add32(v[kLA], v[kLB]);
  v[kLG] = SumLines(v, kLD, kLF);
  v[kLH] = Sub32(v[kLC], v[kLG]);
}

// Lines 1 to 11.
void TaxAndWithholding(int32_t* v) {
  v[kL1] = Summary(kSumLine47);
  v[kL2SelfEmployment] = Add32(Summary(kSumSelfEmploymentTax), Summary(kSumSelfEmploymentTax + 1));
  v[kL2Amt] = Summary(kSumAmt);
  v[kL2Recapture] = Summary(kSumRecapture);
  v[kL2Parachute] = Summary(kSumParachuteTax);
  v[kL2AdvanceEic] = Summary(kSumAdvanceEic);
  v[kL2] = SumLines(v, kL2SelfEmployment, kL2AdvanceEic);
  v[kL3] = Add32(v[kL1], v[kL2]);
  v[kL4] = Summary(kSumEic);
  v[kL5] = Summary(kSumGasoline);
  v[kL6] = Summary(kSumWindfallProfit);
  v[kL7] = SumLines(v, kL4, kL6);
  v[kL8] = FloorZero(Sub32(v[kL3], v[kL7]));
  Summary(kSum2210Tax) = v[kL8];
  v[kL9] = Rate(kRate80, v[kL8]);
  v[kL10] = Add32(Summary(kSumWithheld), Summary(kSumExcessFica));
  v[kL11] = FloorZero(Sub32(v[kL8], v[kL10]));
}

// Lines 14 to 22 of the four columns.
void Installments(int32_t* v, const char* text) {
  const Dates& dt = Converted();
  const int32_t quarter = Add32(v[kL13], 1) / 4;
  v[kL14] = v[kL14 + 1] = v[kL14 + 2] = quarter;
  v[kL14 + 3] = Sub32(Sub32(Sub32(v[kL13], v[kL14]), v[kL14 + 1]), v[kL14 + 2]);
  for (int k = 0; k < kPayments; ++k) {
    if (v[kPaymentAmount + k] <= 0) continue;
    const int32_t d = DayNumber(PaymentDate(text, k));
    for (int j = 0; j < kColumns; ++j) {
      if (dt.due[j] >= d) {
        v[kL15 + j] = Add32(v[kL15 + j], v[kPaymentAmount + k]);
        break;
      }
    }
  }
  const int32_t t =
      Add32(Add32(Summary(kSumWithheld), Summary(kSumExcessFica)), Summary(kSumMedicareCredit));
  const int32_t withheld = Add32(t, 1) / 4;
  v[kL15Withholding] = v[kL15Withholding + 1] = v[kL15Withholding + 2] = withheld;
  v[kL15Withholding + 3] =
      Sub32(Sub32(Sub32(t, v[kL15Withholding]), v[kL15Withholding + 1]), v[kL15Withholding + 2]);
  v[kL19] = Add32(v[kL15], v[kL15Withholding]);
  for (int c = 0; c < kColumns; ++c) {
    if (c > 0) {
      const int i = c - 1;
      v[kL16 + i] = v[kL22 + i];
      v[kL17 + i] = Add32(Add32(v[kL15 + 1 + i], v[kL15Withholding + 1 + i]), v[kL16 + i]);
      v[kL18 + i] = Add32(v[kL20 + i], v[kL21 + i]);
      v[kL19 + 1 + i] = FloorZero(Sub32(v[kL17 + i], v[kL18 + i]));
      v[kL20 + 1 + i] = FloorZero(Sub32(v[kL18 + i], v[kL17 + i]));
    }
    v[kL21 + c] = FloorZero(Sub32(v[kL14 + c], v[kL19 + c]));
    v[kL22 + c] = FloorZero(Sub32(v[kL19 + c], v[kL14 + c]));
  }
}

// The payments in date order: the withholding of columns 2 to 4 on their
// due dates and the estimated payments made by the end of the last period.
int PaymentList(const int32_t* v, const char* text, Payment* list) {
  const Dates& dt = Converted();
  int n = 0;
  for (int a = 0; a < 3; ++a)
    if (v[kL15Withholding + 1 + a] > 0)
      list[n++] = Payment{v[kL15Withholding + 1 + a], dt.due[a + 1]};
  for (int k = 0; k < kPayments; ++k) {
    if (v[kPaymentAmount + k] <= 0) continue;
    const int32_t d = DayNumber(PaymentDate(text, k));
    if (d <= dt.boundary[kPeriods]) list[n++] = Payment{v[kPaymentAmount + k], d};
  }
  std::stable_sort(list, list + n,
                   [](const Payment& a, const Payment& b) { return a.day < b.day; });
  return n;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const char* text = rec.text.data();
  Penalties().count = 0;

  Tax1986(v);
  TaxAndWithholding(v);
  ClearLines(v, kL15, kL15Withholding + 3);
  if (v[kL11] < kMinimumUnderpayment) {
    v[kL12] = v[kL13] = 0;
    Summary(kSumPenalty) = 0;
    return;
  }
  v[kL12] = v[kLH];
  v[kL13] = v[kLH] > 0 ? Smaller(v[kL9], v[kL12]) : v[kL9];
  Installments(v, text);

  Payment list[3 + kPayments];
  const int n = PaymentList(v, text, list);
  if (DebugLevel() > 0) DebugLog("2210 Penalties:\n");
  for (int c = 0; c < kColumns; ++c) {
    int32_t remaining = v[kL21 + c];
    for (int p = c == kColumns - 1 ? kPeriods - 1 : 0; p < kPeriods; ++p)
      PeriodPenalty(v, c, p, remaining, list, n);
  }

  v[kL27] = 0;
  for (int k = kL24Penalty; k <= kL26PenaltyLast; k += 2) v[kL27] = Add32(v[kL27], v[k]);
  v[kL28] = Add32(Summary(kSumWages), Summary(kSumWages + 1));
  v[kL29] = Summary(kSumAgi);
  v[kL30] = Smaller(FloorZero(ScaledProduct(v[kL28], 10000, v[kL29], 5000)), 10000);
  v[kL31] = ScaledProduct(v[kL27], v[kL30], 10000, 5000);
  v[kL32] = FloorZero(Sub32(v[kL27], v[kL31]));
  v[kPenalty] = FloorZero(Sub32(v[kL32], v[kWaived]));
  Summary(kSumPenalty) = v[kPenalty];
  if (v[kL32] > 0 && !CurrentPresent()) {
    NoteMessage(kMsgMayOwePenalty);
    Summary(kSumPenalty) = 0;
  }
}

}  // namespace

int32_t DayNumber(const char* date) {
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto digit = [&](int k) { return date[k] >= '0' && date[k] <= '9'; };
  for (int k : {0, 1, 3, 4, 6, 7})
    if (!digit(k)) return kNoDate;
  if (date[2] != '/' || date[5] != '/') return kNoDate;
  const int m = (date[0] - '0') * 10 + (date[1] - '0');
  const int d = (date[3] - '0') * 10 + (date[4] - '0');
  const int y = (date[6] - '0') * 10 + (date[7] - '0');
  if (m < 1 || m > 12) return kNoDate;
  int32_t n = d;
  for (int k = 0; k < m - 1; ++k) n += kMonthDays[k] + (k == 1 && y % 4 == 0 ? 1 : 0);
  for (int year = 80; year < y; ++year) n += 365 + (year % 4 == 0 ? 1 : 0);
  return n;
}

int PenaltyPartCount() {
  return Penalties().count;
}
PenaltyPart* PenaltyParts() {
  return Penalties().parts;
}

uint16_t Form2210(uint16_t event) {
  if (event == kEventOpen) {
    Mod().eraseTitle = kErase2210;
    if (Mod().pageIndex == 2)
      for (int f = 1; f <= 2 * kPayments - 1; f += 2) SetFieldType(f, kTypeDate);
  }
  if (event == kEventCalc) Calculate();
  return 1;
}
