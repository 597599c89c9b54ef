// Finding a taxpayer: the scan of the search file, the browse through it
// and the lookup by reference number or search key on rows 22 and 23.
//
// The search file T87PT.SCH holds one entry per taxpayer, key = the
// 6-character search key and the reference number as five digits, value =
// the reference number, between two bracketing entries that are not
// taxpayers: one whose key begins with a blank (below every search key) and
// one whose key begins with "~" (above every search key).
#include <cstdlib>
#include <cstring>

#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/parse_num.h"
#include "core/screens/picture.h"
#include "core/screens/screen_state.h"
#include "core/store/lio.h"
#include "core/store/store_fail.h"
#include "core/store/taxpayer.h"
#include "core/store/taxpayer_state.h"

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

// The reference number of a search-file key: characters 7 to 11, which
// must all be digits.
bool RefOfKey(const char* key, int32_t* ref) {
  int32_t n = 0;
  for (int k = 6; k < 11; ++k) {
    if (key[k] < '0' || key[k] > '9') return false;
    n = n * 10 + (key[k] - '0');
  }
  *ref = n;
  return true;
}

}  // namespace

const char* ScanTp(int mode) {
  TaxpayerState& t = Tp();
  char* text = t.keyed;
  // No search key starts with a blank: a text that does (or is empty)
  // starts the scan at the first taxpayer.
  if (static_cast<unsigned char>(text[0]) <= ' ') strcpy(text, "!");

  char* key = t.scan;
  memset(key, 0, sizeof t.scan);
  int32_t value;
  // A failing index read is a damaged file, not the end of the list: it
  // ends the program instead of reading as "past the last taxpayer".
  if (mode == 0) {
    value = lioLocate(Files().TpSF, text, key);
    if (value < 0) StoreFail("lioLocate() error %d in ScanTp()", value);
  } else if (mode == 1) {
    value = lioPrev(Files().TpSF, key);
    if (value < 0) StoreFail("lioPrev() error %d in ScanTp()", value);
  } else {
    value = lioNext(Files().TpSF, key);
    if (value < 0) StoreFail("lioNext() error %d in ScanTp()", value);
  }
  if (value == 0 || key[0] == ' ' || key[0] == '~') return nullptr;

  int32_t ref;
  if (!RefOfKey(key, &ref)) ErrExit("Key Inconsistency in ScanTp()");
  CurrentRef() = ref;
  if (!LoadTaxpayer() || memcmp(t.rec.text.data(), key, 6) != 0)
    ErrExit("Key Inconsistency in ScanTp()");
  return key;
}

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
