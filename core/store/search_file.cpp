/*
 * Adds or removes the selected taxpayer's search entry, keyed from CurrentRef(), so the reference
 * number must be set before either call.
 */
#include "core/store/search_file.h"

#include <cstdio>

#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"

std::string SearchEntryKey(const char* searchKey) {
  char key[64];
  // Pads or cuts the search key to six characters: "AB" with reference 42 gives "AB    00042".
  snprintf(key, sizeof key, "%-6.6s%05ld", searchKey, static_cast<long>(CurrentRef()));
  return key;
}

void PutSrch(const char* searchKey) {
  std::string key = SearchEntryKey(searchKey);
  StoreUnit unit("PutSrch");
  int32_t r = lioInsert(Files().TpSF, key.c_str(), CurrentRef());
  if (r <= 0) StoreFail("lioInsert() error %d in PutSrch()", r);
  r = lioFlush(Files().TpSF);
  if (r != 0) StoreFail("lioFlush(TpKF) error %d in PutSrch()", r);
  unit.Commit();
}

void EraSrch(const char* searchKey) {
  std::string key = SearchEntryKey(searchKey);
  StoreUnit unit("EraSrch");
  int32_t r = lioDelete(Files().TpSF, key.c_str());
  // Unlike the insert, a result of 0 passes here.
  if (r < 0) StoreFail("lioDelete() error %d in EraSrch()", r);
  r = lioFlush(Files().TpSF);
  if (r != 0) StoreFail("lioFlush(TpSF) error %d in EraSrch()", r);
  unit.Commit();
}
