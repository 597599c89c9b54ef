// Finding a taxpayer on the screen: the browse through the search file,
// the lookup by reference number or search key on rows 22 and 23, and the
// taxpayer banner. Both programs use them; they sit above the screens and
// the record store they are built on.
#include "core/lookup/taxpayer_lookup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/parse_num.h"
#include "core/screens/picture.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"

namespace {

const char kPastFirst[] = "PAST FIRST TAXPAYER ON FILE";
const char kPastLast[] = "PAST LAST TAXPAYER ON FILE";
const char kBrowseStatus[] = "F1,PGUP=PREVIOUS   F2,PGDN=NEXT   F3=ACCEPT   F4=REENTER";
const char kNotOnFile[] = "TAXPAYER NOT ON FILE";

void StatusLine(const char* text) {
  ClrLin(0, 23);
  ColMsg();
  PutStr(text);
  ColDesc();
}

// The search key (first 6 characters of `key`) at (col, row).
void ShowKey(int col, int row, const char* key) {
  char shown[7];
  memcpy(shown, key, 6);
  shown[6] = '\0';
  ColNent();
  PutAt(col, row, shown, 6);
  ColDesc();
}

}  // namespace

int Browse(int col, int row, void (*show)()) {
  ExitKeyScope keys(kEnterOnlyExitKeys);
  const char* key = ScanTp(0);
  if (!key) {
    ShowMsg(kPastLast, 1);
    return 0;
  }
  for (;;) {
    ShowKey(col, row, key);
    show();
    StatusLine(kBrowseStatus);
    int k = GetKey();
    const char* past = nullptr;
    if (k == kKeyF1 || k == kKeyPgUp) {
      key = ScanTp(1);
      past = kPastFirst;
    } else if (k == kKeyF2 || k == kKeyPgDn) {
      key = ScanTp(2);
      past = kPastLast;
    } else if (k == kKeyF3) {
      return 1;
    } else if (k == kKeyF4) {
      break;
    } else {
      Beep();
      continue;
    }
    if (!key) {
      ShowMsg(past, 1);
      break;
    }
  }
  // Given up: no taxpayer is selected.
  CurrentRef() = 0;
  ClearTaxpayer();
  ColNent();
  PutAt(col, row, "", 6);
  ColDesc();
  show();
  return 0;
}

namespace {

void ShowBanner() {
  TaxpayerLine(2);
}

// The reference step; 1 selected, 0 nothing typed, -1 ask again.
int ReferenceStep() {
  ColMsg();
  ClrLin(0, 23);
  PutStr("ENTER REFERENCE NUMBER, OR PRESS ENTER KEY FOR TAXPAYER ALPHABETIC SEARCH");
  ClrLin(0, 22);
  PutStr("TAXPAYER SEARCH -- REF:       SEARCH:");
  char typed[8];
  KeyIn(24, 22, typed, 5, "");
  if (typed[0] == '\0') return 0;

  Scr().checkMsg = nullptr;
  int32_t ref = ParseNum(typed, 0);
  if (Scr().checkMsg) {
    ShowMsg(Scr().checkMsg, 1);
    return -1;
  }
  CurrentRef() = ref;
  ColNent();
  PutAt(24, 22, Picture("00000-", ref), 0);
  ColDesc();
  if (!LoadTaxpayer()) {
    ShowMsg(kNotOnFile, 1);
    return -1;
  }
  TaxpayerLine(2);
  ClrLin(0, 22);
  return 1;
}

}  // namespace

int TaxpayerLookup() {
  ExitKeyScope keys(kEnterOnlyExitKeys);
  for (;;) {
    int r = ReferenceStep();
    if (r == 1) return 1;
    if (r == 0) break;
  }
  // The search step, until a taxpayer is accepted or nothing is typed.
  for (;;) {
    ClrLin(0, 23);
    ColMsg();
    PutStr("ENTER PARTIAL OR FULL ALPHABETIC SEARCH KEY, OR PRESS ENTER KEY");
    ColDesc();
    KeyIn(38, 22, KeyedText(), 6, "u");
    if (KeyedText()[0] == '\0') {
      CurrentRef() = 0;
      ClearTaxpayer();
      ClrLin(0, 2);
      ClrLin(0, 22);
      return 0;
    }
    if (Browse(38, 22, ShowBanner)) {
      ClrLin(0, 22);
      return 1;
    }
    ClrLin(0, 2);
  }
}

void TaxpayerLine(int row) {
  char number[8];
  PictureTo(number, "00000-", CurrentRef());
  char line[64];
  snprintf(line, sizeof line, "%s %-45.45s", number, TaxpayerName().c_str());
  PutAt(0, row, line, 0);
}
