// The print menu: 30 items in two columns; a print item runs its print
// list, item 30 selects another taxpayer.
#include <cstring>

#include "core/console/console.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/picture.h"
#include "core/screens/version.h"
#include "core/store/taxpayer.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/print_run.h"
#include "print/rtprint.h"

namespace {

const char kTitle[] = "1987 Form 1040 Tax Return Print Menu";
const char kNotice[] =
    "Proof copies and IRS forms on the printer, into a file, a PDF or the screen";
constexpr int kFirstRow = 4;
constexpr int kSecondColumn = 40;
constexpr int kWhichColumn = 45;

// Draws the menu; returns the row of the "Which:" prompt.
int DrawPrintMenu() {
  ClrScr();
  ColDesc();
  int len = static_cast<int>(std::strlen(kTitle));
  // Half the length is taken off the middle column: the 36 characters of the title start at column
  // 20.
  PutAt(38 - len / 2, 0, kTitle, 0);
  PutAt(79 - static_cast<int>(std::strlen(kProgramVersion)), 0, kProgramVersion, 0);
  SetCur(0, 1);
  for (int k = 0; k < 79; ++k) PutChr('=');
  if (CurrentRef() != 0) TaxpayerLine(2);
  int col = 0, row = kFirstRow;
  for (int n = 1; n <= kMenuItems; ++n) {
    const MenuItem& item = PrintMenuItem(n);
    PutAt(col, row, Picture("#0.  ", n), 0);
    PutStr(item.label);
    // A step of 9 is not a distance but the mark that ends a column; other steps are the rows down
    // to the next item.
    if (item.step == 9) {
      col = kSecondColumn;
      row = kFirstRow;
    } else {
      row += item.step;
    }
  }
  len = static_cast<int>(std::strlen(kNotice));
  PutAt(39 - len / 2, 21, kNotice, 0);
  // The row is the one left by the last item's step, so the item table also decides where the
  // prompt stands.
  PutAt(kWhichColumn, row, "Which:  __", 0);
  PutStr("  (<ENTER> to leave menu)");
  return row;
}

// The number typed, or -1 when it is not 1..30.
int ItemNumber(const char* answer) {
  int n = 0;
  for (const char* p = answer; *p; ++p) {
    if (*p < '0' || *p > '9') return -1;
    // The menu reads at most two characters, so this cannot overflow. "05" gives 5, while "0" and
    // "31" are turned down below.
    n = n * 10 + (*p - '0');
  }
  return n >= 1 && n <= kMenuItems ? n : -1;
}

}  // namespace

void PrintMenu() {
  ForgetPrintTaxpayer();
  for (;;) {
    int row = DrawPrintMenu();
    ShowRunNote();
    int item = -1;
    while (item < 0) {
      char answer[3];
      // The offset 8 skips "Which:" and its two blanks, putting the input on the underscores.
      KeyIn(kWhichColumn + 8, row, answer, 2, "u");
      if (!answer[0]) return;
      item = ItemNumber(answer);
      if (item < 0) Beep();
    }
    if (item == kSelectTaxpayerItem) {
      CurrentRef() = 0;
      ClearTaxpayer();
      // Forgetting here makes even the same taxpayer, chosen again, count as new, so cached
      // letters are not reused.
      ForgetPrintTaxpayer();
      TaxpayerLookup();
      continue;
    }
    PrintRun(item);
  }
}
