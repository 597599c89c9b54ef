// The list of the preparers on file in number order, a page of 18 lines at
// a time. (The taxpayers on file are in the list of returns.)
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

}  // namespace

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
