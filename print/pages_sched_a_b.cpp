// Schedules A and B: the itemized deductions from "A010", and interest,
// dividends and the foreign account questions from "B010", "B020" and
// "B030" on one page.
#include "core/calc/sched_a_b.h"
#include "print/page_api.h"

void PageSchA() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "A010")) return;
  XMark(0, a.form.text[0]);  // Form 8598 attached
  PrintSection(0);
  // Line 25's handicapped employee business expenses, only when Form 2106
  // has any.
  if (a.form.num[sched_a::kL25Handicapped] != 0) PrintSection(1);
  PrintSection(2);
}

void PageSchB() {
  PrintAreas& a = Areas();
  // The page prints when any of its three records is on file; Part I is
  // read last so that it is in the buffer for the first sections.
  int present = LoadPageRecord(a.form, "B020");
  present += LoadPageRecord(a.form, "B030");
  present += LoadPageRecord(a.form, "B010");
  if (present == 0) return;
  PrintSection(0);
  if (a.form.num[sched_b::kExemptTotal] != 0) PrintSection(1);  // some interest is tax-exempt
  PrintSection(2);
  LoadPageRecord(a.form, "B020");
  PrintSection(3);
  LoadPageRecord(a.form, "B030");
  Answer(0, a.form.text[0]);  // line 10, foreign account
  Answer(3, a.form.text[1]);  // line 11, foreign trust
  PrintSection(4);
}
