// The taxpayer record and its saved state, loading, clearing and saving it,
// and the erasure of a whole return.
//
// While a taxpayer is selected its record "0010" stays in memory: value 0
// the reference number (for the taxpayer screen), value 1 the preparer
// number, values 10..279 the summary area through which the form modules
// pass amounts, text bytes 412..415 the calculation status. The saved state
// is a copy of the summary area and of text bytes 412..511 taken whenever
// the record is loaded, cleared or written; comparing against it tells
// whether the record needs writing after a screen was saved.
#include "core/store/taxpayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console/program_exit.h"
#include "core/console/stamps.h"
#include "core/store/lio.h"
#include "core/store/store_fail.h"
#include "core/store/taxpayer_state.h"

namespace {
// At namespace scope: every summary value a module reads or writes comes
// through here.
TaxpayerState taxpayerState;
}  // namespace

TaxpayerState& Tp() {
  return taxpayerState;
}

void TaxpayerReset() {
  Tp() = TaxpayerState{};
  CurrentRef() = 0;
}

RecBuf& TaxpayerRec() {
  return Tp().rec;
}

int32_t& Summary(int k) {
  return Tp().rec.num[kSummaryBase + k];
}

int& FilingStatusIndex() {
  return Tp().filingIndex;
}

char* KeyedText() {
  return Tp().keyed;
}

void StampTaxpayerChange() {
  // The date stamp is "MM/DD/YY"; the record keeps its six digits.
  const char* stamp = DateStamp();
  if (std::strlen(stamp) < 8) return;  // no stamps taken
  const char digits[] = {stamp[0], stamp[1], stamp[3], stamp[4], stamp[6], stamp[7]};
  std::vector<char>& text = Tp().rec.text;
  for (int k = 0; k < kTpChangedDate.width; ++k) {
    const size_t at = static_cast<size_t>(kTpChangedDate.pos - 1 + k);
    if (at + 1 < text.size()) text[at] = digits[k];
  }
}

std::string TaxpayerText(TpText field) {
  const std::vector<char>& text = Tp().rec.text;
  std::string out;
  for (int k = 0; k < field.width; ++k) {
    size_t at = static_cast<size_t>(field.pos - 1 + k);
    char c = at + 1 < text.size() ? text[at] : ' ';
    out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  }
  return out;
}

namespace {

void TakeSavedState() {
  TaxpayerState& t = Tp();
  std::copy_n(t.rec.num.begin() + kSummaryBase, kSummaryValues, t.savedSummary);
  std::copy_n(t.rec.text.begin() + kTpSavedTextFrom, kTpSavedTextBytes, t.savedText);
}

bool DiffersFromSavedState() {
  const TaxpayerState& t = Tp();
  return !std::equal(t.savedSummary, t.savedSummary + kSummaryValues,
                     t.rec.num.begin() + kSummaryBase) ||
         !std::equal(t.savedText, t.savedText + kTpSavedTextBytes,
                     t.rec.text.begin() + kTpSavedTextFrom);
}

}  // namespace

int LoadTaxpayer() {
  RecBuf& rec = Tp().rec;
  int found = GetRec(rec, kTaxpayerRecordId, 0);
  // The taxpayer screen shows the number from value 0; a new taxpayer has
  // it as soon as the number is chosen.
  rec.num[kTpRefValue] = CurrentRef();
  TakeSavedState();
  Tp().filingIndex = Summary(0) - 1;
  // A return never completely calculated counts as changed.
  if (rec.text[kTpStatusCalculated] != '1') rec.text[kTpStatusChanged] = 'C';
  return found;
}

void ClearTaxpayer() {
  ClearRec(Tp().rec);
  TakeSavedState();
}

void SaveTaxpayer() {
  PutRec(Tp().rec, 1);
  TakeSavedState();
}

void SaveTaxpayerIfChanged() {
  if (DiffersFromSavedState()) SaveTaxpayer();
}

void EraTp() {
  // The whole return goes at once: a return half erased would leave its
  // records to a later taxpayer with the same number.
  StoreUnit unit("EraTp");
  EraRec(Tp().rec);
  const std::string prefix = RecKey::RefPrefix(CurrentRef());
  // Any record of the return, whatever its size: every value a record can
  // hold on file fits this buffer.
  RecBuf work(kMaxValues, kRecordText);
  for (;;) {
    char key[kLioMaxKey + 1] = {};
    int32_t value = lioLocate(Files().ScKF, prefix.c_str(), key);
    // A failing read must not pass for "no further record of the return".
    if (value < 0) StoreFail("lioLocate() error %d in EraTp()", value);
    if (value == 0 || strncmp(key, prefix.c_str(), prefix.size()) != 0) break;
    RecKey parts;
    if (!RecKey::Parse(key, &parts)) ErrExit("GetRec() inconsistency in EraTp()");
    CurrentRef() = parts.ref;
    if (GetRec(work, parts.id, parts.mod) != 1) ErrExit("GetRec() inconsistency in EraTp()");
    EraRec(work);
  }
  unit.Commit();
  ClearTaxpayer();
}
