// One return computed in memory: the record layer works on the
// calculator's records, the records' modules run as when their screens are
// left, then the calculation pass of txtool calc; nothing is read from or
// written to a data file.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/calc/form1040.h"
#include "core/calc/leave_events.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"
#include "tools/txtool/batch.h"

namespace batch {

namespace {

// At most this many passes settle a return whose pensions, benefits and
// IRA depend on each other (each pass moves them closer; in practice two
// or three suffice).
constexpr int kMaxPasses = 6;
constexpr int kFeedbackMessage = 5;

bool Noted(int code) {
  const int* codes = CalcMessageCodes();
  return std::find(codes, codes + CalcMessageCount(), code) != codes + CalcMessageCount();
}

}  // namespace

Calculator::Calculator() {
  UseMemoryRecords(&records_);
}

Calculator::~Calculator() {
  UseMemoryRecords(nullptr);
  CurrentRef() = 0;
  ClearTaxpayer();
}

void Calculator::Compute() {
  CurrentRef() = 1;
  LoadTaxpayer();
  // The ids first: a module run may add or drop records.
  static std::vector<std::array<char, 7>> ids;
  ids.clear();
  records_.ForEach([](const char* key, const std::vector<int32_t>&, const std::vector<char>&) {
    const std::string name = RecKey(0, RecKey::IdOf(key)).Name();
    if (name == kTaxpayerRecordId) return;
    std::array<char, 7> id{};
    memcpy(id.data(), name.data(), name.size());
    ids.push_back(id);
  });
  // A value a screen's check refuses stops the return, as it stops an
  // import: it is not calculated.
  refused_ = false;
  for (const auto& id : ids) {
    if (!RunLeaveEvents(id.data(), &refusal_)) {
      refused_ = true;
      return;
    }
  }
  SaveTaxpayer();
  static int32_t before[kSummaryValues];
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    std::copy_n(&Summary(0), kSummaryValues, before);
    // No terminal: the pass draws nothing.
    CalcPassQuiet();
    if (!Noted(kFeedbackMessage) || std::equal(before, before + kSummaryValues, &Summary(0))) break;
  }
}

void Calculator::ComputeRow(const Row& row) {
  MapRow(row, records_);
  Compute();
}

int32_t Calculator::Value(const char* id, int value) const {
  static RecBuf rb(kTaxpayerValues);
  ClearRec(rb);
  std::string key = RecordKey(1, id, 0);
  if (!records_.Get(rb, key.c_str())) return 0;
  return value >= 0 && value < rb.numCount() ? rb.num[value] : 0;
}

const std::vector<FigureLine>& FigureLines() {
  static const std::vector<FigureLine> lines = {
      {"agi", &Figures::agi, form1040_back::kL31Agi},
      {"taxinc", &Figures::taxableIncome, form1040_back::kL36TaxableIncome},
      {"tax", &Figures::taxBeforeCredits, form1040_back::kL39},
      {"ccredit", &Figures::childCare, form1040_back::kL40ChildCare},
      {"ecredit", &Figures::elderly, form1040_back::kL41Elderly},
      {"encredit", &Figures::energy, form1040_back::kL42EnergyCarryforward},
      {"credits", &Figures::credits, form1040_back::kL42Credits},
      {"amt", &Figures::amt, form1040_back::kL49Amt},
      {"setax", &Figures::seTax, form1040_back::kL48SelfEmployment},
      {"totaltax", &Figures::totalTax, form1040_back::kL53TotalTax},
      {"eic", &Figures::eic, form1040_back::kL56Eic},
      {"refund", &Figures::refund, form1040_back::kL63Refund},
      {"owed", &Figures::owed, form1040_back::kL65Owed},
  };
  return lines;
}

Figures Calculator::Result() const {
  static RecBuf back(kScreenValues);
  ClearRec(back);
  records_.Get(back, RecordKey(1, "1040B", 0).c_str());
  Figures f;
  for (const FigureLine& l : FigureLines()) f.*l.figure = back.num[l.value];
  f.messages = CalcMessageCount();
  return f;
}

int32_t Calculator::Liability() const {
  const Figures f = Result();
  return f.totalTax - f.eic;
}

std::vector<int64_t> MarginalRates(Calculator& calc, const Row& row,
                                   const std::vector<MarginalInput>& inputs) {
  std::vector<int64_t> changedLiability;
  Row changed = row;
  for (const MarginalInput& in : inputs) {
    changed.value[in.column] = row.value[in.column] + in.stepCents;
    changed.given[in.column] = true;
    calc.ComputeRow(changed);
    changedLiability.push_back(calc.Liability());
    changed.value[in.column] = row.value[in.column];
    changed.given[in.column] = row.given[in.column];
  }
  // The row as given last, so that its result is what the calculator holds.
  calc.ComputeRow(row);
  const int64_t base = calc.Liability();
  std::vector<int64_t> rates;
  for (size_t i = 0; i < inputs.size(); ++i) {
    // Dollars of tax per dollar of income in hundredths of a percent:
    // 10,000 x change in dollars x 100 / step in cents.
    rates.push_back((changedLiability[i] - base) * 1000000 / inputs[i].stepCents);
  }
  return rates;
}

}  // namespace batch
