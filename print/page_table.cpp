// The page table: every printable page with its template, its page routine,
// its selector group and its flags, then the selector groups and the items
// of the print menu.
//
// Every page has its routine (declared in page_api.h, defined in
// print/pages_*.cpp); a routine that finds none of its records prints
// nothing.
#include "print/page_table.h"

#include "print/page_api.h"

namespace {

// Shorthand for the rows below; a row with 0 in its place does not ask for the calculation.
constexpr uint8_t kCalc = kNeedsCalc;

// One line per page, in PageId order (the two proof-only copies of the
// 1040 pages follow from the first two lines).
const PageDesc kPages[kPageF1040P1Proof] = {
    {"F1040P1", PageF1040P1, kGroupNone, kCalc | kIrsCapable},  // kPageF1040P1
    {"F1040P2", PageF1040P2, kGroupNone, kCalc | kIrsCapable},  // kPageF1040P2
    {"SCHA", PageSchA, kGroupNone, kCalc},                      // kPageSchA
    {"SCHB", PageSchB, kGroupNone, kCalc},                      // kPageSchB
    {"SCHC1", PageSchC1, kGroupSchC, 0},                        // kPageSchC1
    {"SCHC2", PageSchC2, kGroupSchC, 0},                        // kPageSchC2
    {"SCHD1", PageSchD1, kGroupNone, kCalc},                    // kPageSchD1
    {"SCHD2", PageSchD2, kGroupNone, kCalc},                    // kPageSchD2
    {"SCHE1", PageSchE1, kGroupSchE, 0},                        // kPageSchE1
    {"SCHE2", PageSchE2, kGroupNone, 0},                        // kPageSchE2
    {"SCHF1", PageSchF1, kGroupSchF, 0},                        // kPageSchF1
    {"SCHF2", PageSchF2, kGroupSchF, 0},                        // kPageSchF2
    {"SCHR1", PageSchR1, kGroupNone, kCalc},                    // kPageSchR1
    {"SCHR2", PageSchR2, kGroupNone, kCalc},                    // kPageSchR2
    {"SCHSE", PageSchSE, kGroupSchSE, kCalc},                   // kPageSchSE
    {"F2106P1", PageF2106P1, kGroupF2106, 0},                   // kPageF2106P1
    {"F2106P2", PageF2106P2, kGroupF2106, 0},                   // kPageF2106P2
    {"F2119", PageF2119, kGroupNone, kCalc},                    // kPageF2119
    {"F2210P1", PageF2210P1, kGroupNone, kCalc},                // kPageF2210P1
    {"F2210P2", PageF2210P2, kGroupNone, kCalc},                // kPageF2210P2
    {"F2441", PageF2441, kGroupNone, kCalc},                    // kPageF2441
    {"F3903", PageF3903, kGroupNone, 0},                        // kPageF3903
    {"F4137", PageF4137, kGroupF4137, kCalc},                   // kPageF4137
    {"F4562P1", PageF4562P1, kGroupF4562, 0},                   // kPageF4562P1
    {"F4562P2", PageF4562P2, kGroupF4562, 0},                   // kPageF4562P2
    {"F5695", PageF5695, kGroupNone, kCalc},                    // kPageF5695
    {"F6251", PageF6251, kGroupNone, kCalc},                    // kPageF6251
    {"F8606", PageF8606, kGroupF8606, kCalc},                   // kPageF8606
    {"W2WS", PageW2Worksheet, kGroupNone, kCalc},               // kPageW2Worksheet
    {"OTHINC", PageOtherIncome, kGroupNone, 0},                 // kPageOtherIncome
    {"EICWS", PageEicWorksheet, kGroupNone, kCalc},             // kPageEicWorksheet
    {"PENSS", PagePensionSs, kGroupNone, kCalc},                // kPagePensionSs
    {"IRAWS", PageIraWorksheet, kGroupNone, kCalc},             // kPageIraWorksheet
    {"SUPPL", PageSupplemental, kGroupSuppl, 0},                // kPageSupplemental
    {"INVOICE", PageInvoice, kGroupNone, kCalc},                // kPageInvoice
    {"EXCEPT", PageException, kGroupNone, kCalc},               // kPageException
};

// The copies of the complete proof return: the 1040 pages, never on the
// IRS form.
PageDesc ProofCopy(PageId of) {
  // Template, routine and group stay those of the original page. Replacing the flags, rather than
  // adding to them, is what drops kIrsCapable.
  PageDesc d = kPages[of];
  d.flags = kCalc;
  return d;
}

// Indexed by GroupId, so the rows must keep the order of that enumeration. Each code is in the
// form InstanceId takes: "2106A" with letter T becomes "2106AT", while the four-character "E010"
// gets a blank before its letter.
const SelectorGroup kGroups[kGroupCount] = {
    {"C010", kPlainLetters},     // Schedule C
    {"E010", kThreePerPage},     // Schedule E
    {"F010", kPlainLetters},     // Schedule F
    {"S010", kTaxpayerSpouse},   // Schedule SE
    {"2106A", kTaxpayerSpouse},  // Form 2106
    {"4137A", kTaxpayerSpouse},  // Form 4137
    {"4562A", kPlainLetters},    // Form 4562
    {"8606A", kTaxpayerSpouse},  // Form 8606
    {"W090", kPlainLetters},     // supplemental schedule
};

// Closes every page list below. The lists carry no length, so one without it would be read past
// its end. It is one past the last page id and must not be passed to Page.
constexpr PageId kEnd = kPageCount;

// The 1040 pages themselves, which carry kIrsCapable, unlike the copies in item 29.
const PageId kItem1[] = {kPageF1040P1, kPageF1040P2, kEnd};
const PageId kItem2[] = {kPageSchA, kEnd};
const PageId kItem3[] = {kPageSchB, kEnd};
const PageId kItem4[] = {kPageSchC1, kPageSchC2, kEnd};
const PageId kItem5[] = {kPageSchD1, kPageSchD2, kEnd};
// Page 1 belongs to the Schedule E selector group and prints under a group letter; page 2 has no
// group.
const PageId kItem6[] = {kPageSchE1, kPageSchE2, kEnd};
const PageId kItem7[] = {kPageSchF1, kPageSchF2, kEnd};
const PageId kItem8[] = {kPageSchR1, kPageSchR2, kEnd};
const PageId kItem9[] = {kPageSchSE, kEnd};
const PageId kItem10[] = {kPageF2106P1, kPageF2106P2, kEnd};
const PageId kItem11[] = {kPageF2119, kEnd};
const PageId kItem12[] = {kPageF2210P1, kPageF2210P2, kEnd};
const PageId kItem13[] = {kPageF2441, kEnd};
const PageId kItem14[] = {kPageF3903, kEnd};
const PageId kItem15[] = {kPageF4137, kEnd};
const PageId kItem16[] = {kPageF4562P1, kPageF4562P2, kEnd};
const PageId kItem17[] = {kPageF5695, kEnd};
const PageId kItem18[] = {kPageF6251, kEnd};
const PageId kItem19[] = {kPageF8606, kEnd};
const PageId kItem20[] = {kPageW2Worksheet, kEnd};
const PageId kItem21[] = {kPageOtherIncome, kEnd};
const PageId kItem22[] = {kPageEicWorksheet, kEnd};
const PageId kItem23[] = {kPagePensionSs, kEnd};
const PageId kItem24[] = {kPageIraWorksheet, kEnd};
const PageId kItem25[] = {kPageSupplemental, kEnd};
const PageId kItem26[] = {kPageInvoice, kEnd};
const PageId kItem27[] = {kPageException, kEnd};
// The 34 pages other than the 1040, shared by the two lists below so that they cannot drift apart.
// It is a macro because an array initializer cannot take in the contents of another array. The
// order is not that of the menu: 2119, 2441, 5695 and 6251 come before 2106, for example. A new
// page has to be added here as well as to its own item.
#define RT_ALL_BUT_1040                                                                           \
  kPageSchA, kPageSchB, kPageSchC1, kPageSchC2, kPageSchD1, kPageSchD2, kPageSchE1, kPageSchE2,   \
      kPageSchF1, kPageSchF2, kPageSchR1, kPageSchR2, kPageSchSE, kPageF2119, kPageF2441,         \
      kPageF5695, kPageF6251, kPageF2106P1, kPageF2106P2, kPageF2210P1, kPageF2210P2, kPageF3903, \
      kPageF4137, kPageF4562P1, kPageF4562P2, kPageF8606, kPageW2Worksheet, kPageOtherIncome,     \
      kPageEicWorksheet, kPagePensionSs, kPageIraWorksheet, kPageSupplemental, kPageInvoice,      \
      kPageException
// Holds neither the 1040 pages nor their proof copies.
const PageId kItem28[] = {RT_ALL_BUT_1040, kEnd};
// Starts with the proof copies instead of the ordinary 1040 pages, so nothing in this list carries
// kIrsCapable.
const PageId kItem29[] = {kPageF1040P1Proof, kPageF1040P2Proof, RT_ALL_BUT_1040, kEnd};
#undef RT_ALL_BUT_1040

// Row n - 1 is menu number n, so the order here is the numbering of the menu: "Form 1040" is 1 and
// "Select Another Taxpayer" is 30. That last row has no page list, and its null pointer must be
// tested for before a list is walked. Moving a row renumbers the ones after it.
const MenuItem kMenu[kMenuItems] = {
    {"Form 1040", 1, kItem1},
    {"Schedule A", 1, kItem2},
    {"Schedule B", 1, kItem3},
    {"Schedule C", 1, kItem4},
    {"Schedule D", 1, kItem5},
    {"Schedule E", 1, kItem6},
    {"Schedule F", 1, kItem7},
    {"Schedule R", 1, kItem8},
    {"Schedule SE", 1, kItem9},
    {"2106 - Employee Business Expenses", 1, kItem10},
    {"2119 - Sale/Exchange of Residence", 1, kItem11},
    {"2210 - Underpaymt of Estimated Tax", 1, kItem12},
    {"2441 - Child/Dependent Care Credit", 1, kItem13},
    {"3903 - Moving Expenses", 1, kItem14},
    {"4137 - SS Tax on Tip Income", 1, kItem15},
    {"4562 - Depreciation & Amortization", 9, kItem16},
    {"5695 - Residenial Energy Credit Cf", 1, kItem17},
    {"6251 - Alternative Minimum Tax", 1, kItem18},
    {"8606 - Nondeductible IRA Contrib", 1, kItem19},
    {"Income from W-2 Forms", 1, kItem20},
    {"Schedule of Other Income", 1, kItem21},
    {"Earned Income Credit Worksheet", 1, kItem22},
    {"Taxable Pension/SS Worksheets", 1, kItem23},
    {"IRA Worksheet", 1, kItem24},
    {"Supplemental Schedule", 1, kItem25},
    {"Client Invoice", 1, kItem26},
    {"Exception Report", 1, kItem27},
    {"All Forms but 1040", 1, kItem28},
    {"Complete Proof Return", 1, kItem29},
    {"Select Another Taxpayer", 2, nullptr},
};

}  // namespace

// Returns a reference that stays valid for the whole run, whether it points into the table or to
// one of the two copies.
const PageDesc& Page(PageId id) {
  // Built once, on the first call, from the first two table rows, so a change to those rows
  // reaches the copies without further work.
  static const PageDesc proof1 = ProofCopy(kPageF1040P1);
  static const PageDesc proof2 = ProofCopy(kPageF1040P2);
  // Both proof ids lie beyond the end of kPages and have to be caught before the table is indexed.
  if (id == kPageF1040P1Proof) return proof1;
  if (id == kPageF1040P2Proof) return proof2;
  // The id is the index itself, so a page added to PageId needs its row at the same position. A
  // row out of place would still compile but print another page's template.
  return kPages[id];
}

// Returned by value: a caller may change its copy, and the table keeps the initial state.
SelectorGroup InitialGroup(GroupId id) {
  return kGroups[id];
}

// Menu numbers start at 1, so the argument must lie between 1 and kMenuItems; number 16 gives row
// 15, the 4562 entry. There is no range check here, so the caller has to make sure of it.
const MenuItem& PrintMenuItem(int number) {
  return kMenu[number - 1];
}
