// Finding a taxpayer: the scan of the search file. The browse and the
// lookup on rows 22 and 23 are in core/lookup.
//
// The search file T87PT.SCH holds one entry per taxpayer, key = the
// 6-character search key and the reference number as five digits, value =
// the reference number, between two bracketing entries that are not
// taxpayers: one whose key begins with a blank (below every search key) and
// one whose key begins with "~" (above every search key).
#include <cstdlib>
#include <cstring>

#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/store_fail.h"
#include "core/store/taxpayer.h"
#include "core/store/taxpayer_state.h"

namespace {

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
