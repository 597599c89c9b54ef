// The printed pages of Forms 4562, 5695, 6251 and 8606: both pages of
// every Form 4562 asset group, the energy credit carryforward, the
// alternative minimum tax, and Form 8606 of each owner.
#include <cstring>

#include "core/calc/forms_4562_8606.h"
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
    Answer(0, a.form.text[form4562::kTxListedEvidence]);
    Answer(3, a.form.text[form4562::kTxListedWritten]);
  }
  RecBuf vehicles{kScreenValues, kRecordText};
  const bool used = LoadInstance(vehicles, "4562C", letter) == 1;
  if (!listed && !used) return;
  // Section 0 carries the page title and name, so it starts the page even
  // when only the vehicles are on file (section A then prints blank).
  PrintSection(0);
  if (!used) return;
  a.form = vehicles;
  for (int i = form4562::kTxVehicleAnswers; i <= form4562::kTxVehicleAnswersLast; ++i)
    Answer(6 + 3 * (i - form4562::kTxVehicleAnswers), a.form.text[i]);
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
  OwnerHeader(a.form.text[form8606::kTxOwner]);
  std::memset(a.work + 10, '_', 50);  // the signature line
  PrintSection(0);
}
