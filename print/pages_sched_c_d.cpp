// Schedules C and D. Schedule C prints both pages of one business (the
// record "C010 " + the entry's letter) under its owner's name and number;
// Schedule D prints its transaction pages "D010" and "D020" on page 1 and
// the back page "D030" on page 2.
#include "core/calc/arith.h"
#include "core/calc/sched_c.h"
#include "print/page_api.h"

namespace {

// Loads the Schedule C instance of the entry being printed and puts its
// owner's name and number in the page header; false when it is not on
// file.
bool LoadBusiness() {
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, "C010", PageSelector());
  if (!LoadPageRecord(a.form, id)) return false;
  OwnerHeader(a.form.text[1]);
  return true;
}

// True when the `count` text bytes of the form record from `at` hold
// anything but blanks.
bool TextFilled(int at, int count) {
  const char* t = Areas().form.text.data();
  for (int k = at; k < at + count; ++k)
    if (t[k] != ' ' && t[k] != '\0') return true;
  return false;
}

}  // namespace

void PageSchC1() {
  PrintAreas& a = Areas();
  if (!LoadBusiness()) return;
  const char* t = a.form.text.data();
  // E: inventory valued at (1) cost, (2) lower of cost or market, (3) the
  // method written out; F: (1) cash, (2) accrual, (3) the method written
  // out.
  XMark(0, t[2]);
  XMark(1, t[3]);
  a.work[2] = TextFilled(211, 20) ? 'X' : ' ';
  XMark(3, t[4]);
  XMark(4, t[5]);
  a.work[5] = TextFilled(233, 20) ? 'X' : ' ';
  // G to M, then line 32.
  for (int i = 0; i < 6; ++i) Answer(6 + 3 * i, t[6 + i]);
  Answer(24, t[18]);
  // The printed line 26b is two values: the meals and entertainment
  // subject to the 80% limit and those not.
  int32_t* v = a.form.num.data();
  v[sched_c::kL26bLimited] = Add32(v[sched_c::kL26bLimited], v[sched_c::kL26bNotLimited]);
  PrintSection(0);
}

void PageSchC2() {
  if (!LoadBusiness()) return;
  PrintSection(0);
}

void PageSchD1() {
  PrintAreas& a = Areas();
  // Either page prints when any of the three records is on file.
  int present = LoadPageRecord(a.form, "D020");
  present += LoadPageRecord(a.form, "D030");
  present += LoadPageRecord(a.form, "D010");
  if (present == 0) return;
  PrintSection(0);  // Part I, short-term
  LoadPageRecord(a.form, "D020");
  PrintSection(1);  // Part II, long-term
}

void PageSchD2() {
  PrintAreas& a = Areas();
  int present = LoadPageRecord(a.form, "D010");
  present += LoadPageRecord(a.form, "D020");
  present += LoadPageRecord(a.form, "D030");
  if (present == 0) return;
  XMark(0, a.form.text[0]);  // line 39, election out of the installment method
  PrintSection(0);
}
