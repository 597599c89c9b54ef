// The lists of the support functions menu: the taxpayers on file in
// search-key order and the preparers on file in number order, a page of 18
// lines at a time.
#include "entry/listings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/menus.h"
#include "entry/support.h"

namespace {

constexpr int16_t kHeaderRow = 3;
constexpr int16_t kFirstListRow = 4;
constexpr int16_t kLastListRow = 21;
constexpr int kPromptRow = 23;

int16_t listLine = kHeaderRow;

// `len` bytes of a text area from 1-based position `pos`, control bytes as
// blanks.
std::string TextField(const char* text, int size, int pos, int len) {
  std::string out(static_cast<size_t>(len), ' ');
  for (int k = 0; k < len; ++k) {
    int at = pos - 1 + k;
    if (at >= size - 1) break;
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 32) out[static_cast<size_t>(k)] = static_cast<char>(c);
  }
  return out;
}

void ListTaxpayerLine(const char* searchKey) {
  const RecBuf& tp = TaxpayerRec();
  const std::string name = TextField(tp.text.data(), tp.textSize(), 31, 45);
  const std::string ssn = TextField(tp.text.data(), tp.textSize(), 191, 11);
  char line[96];
  std::snprintf(line, sizeof line, "%06ld  %-6.6s  %-35.35s  %-11.11s",
                static_cast<long>(CurrentRef()), searchKey, name.c_str(), ssn.c_str());
  PutStr(line);
}

}  // namespace

int16_t& ListLine() { return listLine; }

int PageLine() {
  if (++listLine > kLastListRow) {
    static const char kPrompt[] = "(CR) TO CONTINUE, \"E\" TO END ";
    PutAt(0, kPromptRow, kPrompt, 0);
    char answer[2];
    KeyIn(Con().col, kPromptRow, answer, 1, "u");
    if (answer[0] == 'E') return 0;
    for (int row = kFirstListRow; row <= kLastListRow; ++row) ClrLin(0, row);
    listLine = kFirstListRow;
  }
  SetCur(0, listLine);
  return 1;
}

void ListTaxpayers() {
  MenuHeader("DISPLAY TAXPAYERS ON FILE");
  PutAt(0, kHeaderRow, " Ref #  Search  Taxpayer Name                        SSN", 0);
  listLine = kHeaderRow;

  // "!" sorts before every search key: the scan starts at the first taxpayer.
  std::strcpy(KeyedText(), "!");
  bool ended = false;
  for (const char* key = ScanTp(0); key; key = ScanTp(2)) {
    if (!PageLine()) {
      ended = true;
      break;
    }
    ListTaxpayerLine(key);
  }
  if (!ended) ShowMsg("PAST LAST TAXPAYER ON FILE", 1);
  // The scan made each taxpayer current in turn; the list leaves none.
  CurrentRef() = 0;
  ClearTaxpayer();
}

void ListPreparers() {
  MenuHeader("DISPLAY PREPARERS ON FILE");
  PutAt(0, kHeaderRow, " PR #  PREPARER NAME", 0);
  listLine = kHeaderRow;

  for (int32_t n = 1; n <= kPreparerSlots; ++n) {
    RequestedPreparer() = n;
    if (!GetPrp()) continue;
    if (!PageLine()) return;
    const PrpRec& p = Preparer();
    const std::string name = TextField(p.text, kPreparerText, 115, 25);
    char line[48];
    std::snprintf(line, sizeof line, "%05ld  %-25.25s", static_cast<long>(n), name.c_str());
    PutStr(line);
  }
  ShowMsg("PAST LAST PREPARER ON FILE", 1);
}
