// The two printed pages of Form 2210: the underpayment by installment and
// the penalty table of page 2.
#include <cstdio>
#include <cstring>

#include "core/calc/form2210.h"
#include "print/module_call.h"
#include "print/page_api.h"

void PageF2210P1() {
  PrintAreas& a = Areas();
  if (LoadPageRecord(a.form, "2210A") != 1) return;
  // Printed line 15 is two values of each column: the estimated tax paid
  // added into the withholding, which prints.
  using namespace form2210;
  for (int i = 0; i < 4; ++i) a.form.num[kL15Withholding + i] += a.form.num[kL15 + i];
  PrintSection(0);
  if (a.form.num[kWaived] != 0) PrintSection(1);
}

namespace {

// The calculation event of a screen procedure (the form-module protocol's
// header cannot be included beside the print areas).
constexpr uint16_t kCalculate = 3;
constexpr uint8_t kDaysShown = 1;
constexpr uint8_t kAmountShown = 2;
constexpr int kDaysCells = 30;    // w[30..69]: four 10-column cells
constexpr int kAmountCells = 10;  // W[10..13]
constexpr int kCellWidth = 10;

// Fills one row of period `period` with the parts not yet shown (`bit`),
// at most one per installment column: the days ("%4d days") or the
// penalty amounts. Returns whether the row holds any part.
bool FillPenaltyRow(int period, uint8_t bit) {
  PrintAreas& a = Areas();
  std::memset(a.work + kDaysCells, ' ', 4 * kCellWidth);
  for (int c = 0; c < 4; ++c) a.workNum[kAmountCells + c] = 0;
  bool used[4] = {};
  bool any = false;
  PenaltyPart* parts = PenaltyParts();
  for (int k = 0; k < PenaltyPartCount(); ++k) {
    PenaltyPart& p = parts[k];
    if (p.period != period || (p.shown & bit) || p.column < 0 || p.column > 3 || used[p.column])
      continue;
    if (bit == kDaysShown) {
      char cell[32];
      int n = std::snprintf(cell, sizeof cell, "%4d days", static_cast<int>(p.days));
      if (n > kCellWidth) n = kCellWidth;
      std::memcpy(a.work + kDaysCells + kCellWidth * p.column, cell, n);
    } else {
      a.workNum[kAmountCells + p.column] = p.penalty;
    }
    p.shown |= bit;
    used[p.column] = true;
    any = true;
  }
  return any;
}

}  // namespace

// Page 2, the penalty table: the penalty is computed again on the record
// being printed, then each rate period prints its days row and its
// amounts row, with one more row of each for every further part a column
// has in that period.
void PageF2210P2() {
  PrintAreas& a = Areas();
  if (LoadPageRecord(a.form, "2210A") != 1) return;
  MakeCurrentRecord(a.form);
  Form2210(kCalculate);  // rebuilds the penalty table
  for (int period = 0; period < 3; ++period) {
    FillPenaltyRow(period, kDaysShown);
    PrintSection(2 * period);
    while (FillPenaltyRow(period, kDaysShown)) PrintSection(7);
    FillPenaltyRow(period, kAmountShown);
    PrintSection(2 * period + 1);
    while (FillPenaltyRow(period, kAmountShown)) PrintSection(8);
  }
  PrintSection(6);
}
