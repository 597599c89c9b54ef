/*
 * Shows the returns on file as a pick list and makes the one chosen the taxpayer at work.
 * ReturnListProc runs ReturnList, which gathers the rows through ReadReturns, turns each into text
 * with ReturnLine and hands them to RunPickList. The scan goes through the one shared taxpayer
 * record and current reference, so ReturnList notes the selection first and restores it when
 * nothing is chosen.
 */
#include "entry/return_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calc/summary.h"
#include "core/console/console.h"
#include "core/lookup/taxpayer_arg.h"
#include "core/screens/picture.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/menus.h"
#include "entry/pick_list.h"
#include "entry/program.h"

namespace {

constexpr int kHeaderRow = 3;
constexpr int kFirstRow = 4;
constexpr int kRows = 18;
const char kHeader[] =
    " REF   SEARCH  NAME                     FS STATUS        REFUND/OWED  CHANGED";
const char kStatus[] = "UP,DOWN,PGUP,PGDN=MOVE  /=SEARCH  ENTER=WORK ON IT  F3,ESC=LEAVE";

std::string Trimmed(std::string s) {
  // For a blank string the search gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

ReturnRow RowOfCurrent() {
  ReturnRow row;
  const RecBuf& tp = TaxpayerRec();
  row.ref = CurrentRef();
  row.searchKey = TaxpayerText(kTpSearchKey);
  row.name = Trimmed(TaxpayerText(kTpName));
  row.filingStatus = TaxpayerText(kTpFilingStatus)[0];
  // Tested before the change mark: a return never calculated reads NEW even when marked C, and its
  // balance stays 0 instead of being taken from the summary.
  const bool calculated = tp.text[kTpStatusCalculated] == '1';
  row.state = !calculated ? "NEW" : tp.text[kTpStatusChanged] == 'C' ? "CHANGED" : "CALC";
  row.balance = calculated ? Summary(kSumBalance) : 0;
  const std::string d = TaxpayerText(kTpChangedDate);
  // A blank date leaves the column empty rather than showing bare slashes.
  if (d.find_first_not_of(' ') != std::string::npos)
    row.changed = d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 2);
  return row;
}

// The row to go to for what was typed at "/": a reference number; else,
// as the taxpayer browse searches, the first search key beginning with it;
// else the next name holding it after the current row; else the first
// search key not below it. -1 when nothing answers.
int FindRow(const std::vector<ReturnRow>& rows, const std::string& typed, int current) {
  const int n = static_cast<int>(rows.size());
  // Empty text would count as the beginning of every search key and jump to the first row.
  if (typed.empty() || n == 0) return -1;
  if (std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Leading zeros do not matter: 00042 finds 42. A number not on file goes on to the searches
    // below.
    const long ref = std::atol(typed.c_str());
    for (int i = 0; i < n; ++i)
      if (rows[static_cast<size_t>(i)].ref == ref) return i;
  }
  for (int i = 0; i < n; ++i)
    if (rows[static_cast<size_t>(i)].searchKey.compare(0, typed.size(), typed) == 0) return i;
  // Starts one row below the current one and wraps, so repeating a name search steps through the
  // matches; the current row is tried last.
  for (int k = 1; k <= n; ++k) {
    const int i = (current + k) % n;
    if (Upper(rows[static_cast<size_t>(i)].name).find(typed) != std::string::npos) return i;
  }
  for (int i = 0; i < n; ++i)
    if (rows[static_cast<size_t>(i)].searchKey >= typed) return i;
  return -1;
}

}  // namespace

std::vector<ReturnRow> ReadReturns() {
  std::vector<ReturnRow> rows;
  KeyedText()[0] = '\0';  // from the first search key on
  for (const char* key = ScanTp(0); key; key = ScanTp(2)) rows.push_back(RowOfCurrent());
  CurrentRef() = 0;
  ClearTaxpayer();
  return rows;
}

std::string ReturnLine(const ReturnRow& r) {
  std::string amount;
  if (r.balance != 0) {
    amount = Picture("###,###,##0", r.balance < 0 ? -r.balance : r.balance);
    // Both words take seven characters, so the figures line up when the column is set flush right.
    amount += r.balance < 0 ? " REFUND" : " OWED  ";
  }
  char line[96];
  std::snprintf(line, sizeof line, "%05ld  %-6.6s  %-24.24s %c  %-7.7s %18.18s  %-8s",
                static_cast<long>(r.ref), r.searchKey.c_str(), r.name.c_str(), r.filingStatus,
                r.state.c_str(), amount.c_str(), r.changed.c_str());
  return line;
}

int ReturnList() {
  const int32_t before = CurrentRef();
  std::vector<ReturnRow> rows = ReadReturns();
  MenuHeader("LIST OF RETURNS");
  char count[40];
  std::snprintf(count, sizeof count, "%d RETURN%s ON FILE", static_cast<int>(rows.size()),
                rows.size() == 1 ? "" : "S");
  PutAt(0, 2, count, 0);
  PutAt(0, kHeaderRow, kHeader, 0);

  PickList list;
  list.top = kFirstRow;
  list.rows = kRows;
  list.status = kStatus;
  for (const ReturnRow& r : rows) list.lines.push_back(ReturnLine(r));
  list.onKey = [&rows](PickList& l, int key) {
    if (key != '/') return false;
    ClrLin(0, 23);
    ColMsg();
    PutStr("SEARCH KEY, NAME OR REFERENCE NUMBER: ");
    char typed[24];
    KeyIn(Con().col, 23, typed, 20, "ut");
    const int found = FindRow(rows, typed, l.current);
    if (typed[0] && found < 0) ShowMsg("PAST LAST TAXPAYER ON FILE", 1);
    if (found >= 0) l.current = found;
    return true;
  };
  const int chosen = RunPickList(list);
  if (chosen >= 0 && SelectReturn(rows[static_cast<size_t>(chosen)].ref)) return 1;
  // Also reached when the chosen return cannot be selected; ReadReturns has cleared the selection,
  // so it must be put back either way.
  SelectReturn(before);
  return 0;
}

uint16_t ReturnListProc(uint16_t) {
  ProgramState& p = Prog();
  const DirEntry* list = p.current;
  // When the previous entry is the list itself, going back would only open the list again, so home
  // is used then.
  if (ReturnList())
    p.current = p.home;
  else
    p.current = p.previous && p.previous != list ? p.previous : p.home;
  return 1;
}
