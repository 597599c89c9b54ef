// The pages of Forms 2106, 2119, 2441, 3903 and 4137. Forms 2106 and 4137
// keep one record per person ("2106A" or "4137A" with T or S): their pages
// print the instance of the entry's letter under that person's name line.
#include "core/calc/arith.h"
#include "core/calc/forms_2106_4137.h"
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
  using namespace form2106;
  const char* f = Areas().form.text.data();
  Answer(0, f[kTxAnotherVehicle]);  // line 8
  // Line 9: off-duty use, or "N/A" when no vehicle was provided.
  if (f[kTxNoVehicle] == 'Y') {
    Areas().work[3] = 'N';
    Areas().work[4] = '/';
    Areas().work[5] = 'A';
  } else {
    Answer(3, f[kTxOffDuty]);
  }
  Answer(6, f[kTxEvidence]);  // line 10a
  Answer(9, f[kTxWritten]);   // line 10b
  PrintSection(0);
}

void PageF2119() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "2119A")) return;
  using namespace form2119;
  const char* f = a.form.text.data();
  for (int i = 0; i < 5; ++i) Answer(3 * i, f[kTxL2 + i]);  // lines 2, 3a, 3b, 3c, 3d
  XMark(15, f[kTxL3eYou]);                                  // line 3e: owned by you,
  XMark(16, f[kTxL3eSpouse]);                               // your spouse,
  XMark(17, f[kTxL3eBoth]);                                 // both of you
  Answer(18, f[kTxL1c]);                                    // plans to replace
  Answer(21, f[kTxL1b]);                                    // bought or built a new residence
  PrintSection(0);
}

void PageF2441() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "2441A")) return;
  // Printed lines 3a and 3b are each two values: the earned income with
  // the other earned income typed beside it.
  using namespace form2441;
  int32_t* v = a.form.num.data();
  v[kL3a] = Add32(v[kL3a], v[kL3aOther]);
  v[kL3b] = Add32(v[kL3b], v[kL3bOther]);
  PrintSection(0);
}

void PageF3903() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "3903A")) return;
  YesNoPair(0, a.form.text[form3903::kTxL23]);  // box a (Y) or b (N)
  YesNoPair(2, a.form.text[form3903::kTxL24]);
  PrintSection(0);
}

void PageF4137() {
  if (!LoadOwnedInstance("4137A")) return;
  // Line 7 is printed from the railroad retirement compensation's value,
  // with the social security wages added to it.
  using namespace form4137;
  int32_t* v = Areas().form.num.data();
  v[kL7Railroad] = Add32(v[kL7Railroad], v[kL7]);
  PrintSection(0);
}
