// Building the print list of a menu choice: one entry per page and
// instance, the pages of one instance together, instance after instance.
#pragma once
#include <vector>

#include "print/page_table.h"
#include "print/print_state.h"

struct PrintList {
  std::vector<PrintEntry> entries;
  bool needsCalc = false;   // a listed page needs a calculated return
  bool irsCapable = false;  // a listed page can print on the IRS form
};

// The list of `pages` (ending with kPageCount) for the selected taxpayer.
PrintList BuildPrintList(const PageId* pages);

// The selector letters of group `g` for the selected taxpayer, computed
// once until the taxpayer changes (Schedule E: group letters, and its five
// totals; taxpayer/spouse groups: "ST" printed as "TS").
const char* GroupLetters(GroupId g);

// A taxpayer other than the last printed one: forget every selector list
// and read the taxpayer's preparer (a blank record when there is none).
void TakePrintTaxpayer();
// Forget the last printed taxpayer (entering the menu, item 30).
void ForgetPrintTaxpayer();
