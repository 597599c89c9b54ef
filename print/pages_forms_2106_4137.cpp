// The pages of Forms 2106, 2119, 2441, 3903 and 4137. Forms 2106 and 4137
// keep one record per person ("2106A" or "4137A" with T or S): their pages
// print the instance of the entry's letter under that person's name line.
#include "core/calc/arith.h"
#include "print/page_api.h"

namespace {

// Loads the instance of `screenCode` for the entry's letter into the form
// buffer and puts its owner (text byte 0) on the name line; 0 when the
// instance is not on file.
int LoadOwnedInstance(const char* screenCode) {
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, screenCode, PageSelector());
  if (!LoadPageRecord(a.form, id)) return 0;
  OwnerHeader(a.form.text[0]);
  return 1;
}

}  // namespace

void PageF2106P1() {
  if (!LoadOwnedInstance("2106A")) return;
  PrintSection(0);
}

void PageF2106P2() {
  if (!LoadOwnedInstance("2106A")) return;
  const char* f = Areas().form.text.data();
  Answer(0, f[10]);  // line 8, another vehicle
  // Line 9: off-duty use, or "N/A" when no vehicle was provided.
  if (f[12] == 'Y') {
    Areas().work[3] = 'N';
    Areas().work[4] = '/';
    Areas().work[5] = 'A';
  } else {
    Answer(3, f[11]);
  }
  Answer(6, f[13]);  // line 10a, evidence
  Answer(9, f[14]);  // line 10b, written evidence
  PrintSection(0);
}

void PageF2119() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "2119A")) return;
  const char* f = a.form.text.data();
  for (int i = 0; i < 5; ++i) Answer(3 * i, f[i]);  // lines 2, 3a, 3b, 3c, 3d
  XMark(15, f[5]);                                  // line 3e: owned by you,
  XMark(16, f[6]);                                  // your spouse,
  XMark(17, f[7]);                                  // both of you
  Answer(18, f[12]);                                // line 1c, plans to replace
  Answer(21, f[11]);                                // line 1b, bought or built a new residence
  PrintSection(0);
}

void PageF2441() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "2441A")) return;
  // Lines 3a and 3b: the earned income with the other earned income.
  int32_t* v = a.form.num.data();
  v[3] = Add32(v[3], v[4]);
  v[5] = Add32(v[5], v[6]);
  PrintSection(0);
}

void PageF3903() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "3903A")) return;
  YesNoPair(0, a.form.text[10]);  // line 23: box a (Y) or b (N)
  YesNoPair(2, a.form.text[11]);  // line 24
  PrintSection(0);
}

void PageF4137() {
  if (!LoadOwnedInstance("4137A")) return;
  // Line 7: the social security wages and the railroad retirement
  // compensation together.
  int32_t* v = Areas().form.num.data();
  v[8] = Add32(v[8], v[7]);
  PrintSection(0);
}
