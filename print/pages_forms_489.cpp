// The printed pages of Forms 4562, 5695, 6251, 8606 and 2210: both pages
// of every Form 4562 asset group, the energy credit carryforward, the
// alternative minimum tax, Form 8606 of each owner, and the two pages of
// Form 2210 with its penalty table.
#include <cstdio>
#include <cstring>

#include "core/calc/form2210.h"
#include "print/module_call.h"
#include "print/page_api.h"

namespace {

// Loads instance `letter` of the lettered record `code` ("4562A" ...).
int LoadInstance(RecBuf& rb, const char* code, char letter) {
  char id[8];
  InstanceId(id, code, letter);
  return LoadPageRecord(rb, id);
}

// A single-instance page of one record: nothing when it is not on file.
void PrintRecordPage(const char* id) {
  if (LoadPageRecord(Areas().form, id) != 1) return;
  PrintSection(0);
}

}  // namespace

void PageF4562P1() {
  if (LoadInstance(Areas().form, "4562A", PageSelector()) != 1) return;
  PrintSection(0);
}

// Page 2 holds Part III, the listed property of the same letter: section 0
// from "4562B" (section A), section 1 from "4562C" (the vehicles). A group
// without listed property has no page 2.
void PageF4562P2() {
  PrintAreas& a = Areas();
  const char letter = PageSelector();
  if (LoadInstance(a.form, "4562A", letter) != 1) return;
  const bool listed = LoadInstance(a.form, "4562B", letter) == 1;
  if (listed) {
    Answer(0, a.form.text[1]);  // evidence of the business use
    Answer(3, a.form.text[2]);  // the evidence is written
  }
  RecBuf vehicles{kScreenValues, kRecordText};
  const bool used = LoadInstance(vehicles, "4562C", letter) == 1;
  if (!listed && !used) return;
  // Section 0 carries the page title and name, so it starts the page even
  // when only the vehicles are on file (section A then prints blank).
  PrintSection(0);
  if (!used) return;
  a.form = vehicles;
  for (int i = 1; i <= 23; ++i) Answer(6 + 3 * (i - 1), a.form.text[i]);
  PrintSection(1);
}

void PageF5695() {
  PrintRecordPage("5695A");
}

void PageF6251() {
  PrintRecordPage("6251A");
}

void PageF8606() {
  PrintAreas& a = Areas();
  if (LoadInstance(a.form, "8606A", PageSelector()) != 1) return;
  OwnerHeader(a.form.text[0]);
  std::memset(a.work + 10, '_', 50);  // the signature line
  PrintSection(0);
}

void PageF2210P1() {
  PrintAreas& a = Areas();
  if (LoadPageRecord(a.form, "2210A") != 1) return;
  // Line 15: the estimated tax paid and the withholding of each column.
  for (int i = 0; i < 4; ++i) a.form.num[96 + i] += a.form.num[35 + i];
  PrintSection(0);
  if (a.form.num[109] != 0) PrintSection(1);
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
