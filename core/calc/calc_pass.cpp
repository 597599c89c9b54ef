// The complete calculation pass. Every record of the return is recomputed
// by its form module in one fixed order, so that each module sees the
// amounts the earlier ones posted to the summary area; the Form 1040 back
// page and the back page of Schedule D run several times for that reason.
//
// Visiting a record: make the target buffer current, read the record and
// keep a copy of it, run its module with event 3, mark it changed when the
// module altered a stored record, write it when changed or forced.
#include "core/calc/calc_pass.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/module_table.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/console/console.h"
#include "core/screens/picture.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kFilingJoint = 2;
// Where "WAS: ..." stands on the row of the refund or amount owed.
constexpr int kWasColumn = 50;
constexpr int kMaxSelectors = 26;

// A copy of a record as read, to tell whether the module changed it.
struct Snapshot {
  std::vector<int32_t> num;
  std::vector<char> text;
  bool taken = false;
};

struct PassState {
  RecBuf form1040{kScreenValues, kRecordText};
  RecBuf second{kScreenValues, kRecordText};
  Snapshot workCopy;    // of the record being visited in a buffer
  Snapshot secondCopy;  // of W010, then D030, kept across several steps
  CalcPassStats stats;
};

uint16_t RunPass(bool show);

PassState& Pass() {
  static PassState state;
  return state;
}

// The record id of an instance: the group name blank-padded to five
// characters and the selector letter; a single-instance record is its
// group name alone.
void MakeId(char* id, const char* group, char letter) {
  const size_t n = strnlen(group, letter == 0 ? kRecordKeySize - 1 : 5);
  memcpy(id, group, n);
  if (letter == 0) {
    id[n] = '\0';
  } else {
    memset(id + n, ' ', 5 - n);
    id[5] = letter;
    id[6] = '\0';
  }
}

// Reads record `id` into `rb` (made current) and, when it is on file and
// `copy` is given, copies it aside. The id also becomes the module
// protocol's record key, as the dialogue would have set it for the record.
void ReadRecord(RecBuf& rb, const char* id, Snapshot* copy) {
  MakeCurrent(rb);
  ModuleState& m = Mod();
  memset(m.recordKey, ' ', kRecordKeySize - 1);
  memcpy(m.recordKey, id, strnlen(id, kRecordKeySize - 1));
  m.recordKey[kRecordKeySize - 1] = '\0';
  ++Pass().stats.reads;
  const bool found = GetRec(rb, id, 0) == 1;
  if (!copy) return;
  copy->taken = found;
  if (found) {
    copy->num.assign(rb.num.begin(), rb.num.end());
    copy->text.assign(rb.text.begin(), rb.text.end());
  }
}

// Marks `rb` changed when it was on file and now differs from its copy.
void MarkIfChanged(RecBuf& rb, const Snapshot& copy) {
  if (!copy.taken) return;
  if (!std::equal(rb.num.begin(), rb.num.end(), copy.num.begin(), copy.num.end()) ||
      !std::equal(rb.text.begin(), rb.text.end(), copy.text.begin(), copy.text.end())) {
    rb.changed = 1;
  }
}

void WriteRecord(RecBuf& rb, bool force) {
  if (!force && !rb.changed) return;
  Pass().stats.written.push_back(RecKey(0, RecKey::IdOf(rb.key)).Name());
  PutRec(rb, force ? 1 : 0);
}

// Runs the module of `group` with event 3 on the current record; a record
// with no module is left as it was read.
void RunModule(const char* group) {
  if (EntryProc proc = ModuleFor(group)) proc(kEventCalc);
}

// Runs the module of `group` on `rb`, made current.
void RunModuleOn(RecBuf& rb, const char* group) {
  MakeCurrent(rb);
  RunModule(group);
}

enum class Instance {
  kSingle,   // one record per return
  kPerson,   // the taxpayer's or the spouse's record ('T' or 'S')
  kLettered  // one of the lettered records A to Z, read as stored
};

// Visits one record in the work buffer; `force` is asked after the module
// has run.
template <class Force>
void Visit(const char* group, Instance kind, char letter, Force force) {
  RecBuf& rb = Mod().work;
  char id[kRecordKeySize];
  MakeId(id, group, kind == Instance::kSingle ? 0 : letter);
  Snapshot& copy = Pass().workCopy;
  ReadRecord(rb, id, &copy);
  if (kind == Instance::kPerson) {
    rb.text[0] = letter;
    // The spouse-instance flag describes the instance just visited, even
    // for a record whose module is absent and so never tests it itself.
    SelectorTest(letter);
  }
  RunModule(group);
  MarkIfChanged(rb, copy);
  WriteRecord(rb, force());
}

void Visit(const char* group) {
  Visit(group, Instance::kSingle, 0, [] { return false; });
}

bool NonZero(int k) {
  return Summary(k) != 0;
}

// Visits the taxpayer's and then the spouse's instance of `group`; the
// person's record is forced when its summary value (taxpayer `forceBase`,
// spouse `forceBase` + 1) is not 0, and `message` is noted when the spouse
// instance of a return that is not joint is present. A `forceBase` below 0
// forces neither.
void VisitPersons(const char* group, int forceBase, int message) {
  const char letters[2] = {'T', 'S'};
  for (int p = 0; p < 2; ++p) {
    Visit(group, Instance::kPerson, letters[p],
          [&] { return forceBase >= 0 && NonZero(forceBase + p); });
    if (Mod().spouseInstance && WorkPresent()) NoteMessage(message);
  }
}

// Visits every stored instance of the lettered record `group`, in key order.
void VisitLettered(const char* group) {
  char letters[kMaxSelectors + 1] = {};
  SelectorList(letters, group);
  for (const char* l = letters; *l; ++l) {
    Visit(group, Instance::kLettered, *l, [] { return false; });
  }
}

bool Present(const RecBuf& rb) {
  return rb.exists != 0 || rb.changed != 0;
}

void ShowPassScreen() {
  ColDesc();
  ClrScr();
  PutAt(0, 0, "TSCALC     COMPLETE TAX RETURN CALCULATION", 0);
  char rule[81];
  memset(rule, '=', 80);
  rule[80] = '\0';
  PutAt(0, 1, rule, 0);
}

// Step 32: the message codes into "CALC"; with none the record is empty and
// so removed from the file.
void WriteCalcRecord() {
  RecBuf& rb = Mod().work;
  MakeCurrent(rb);
  ++Pass().stats.reads;
  GetRec(rb, "CALC", 0);
  std::fill(rb.num.begin(), rb.num.end(), 0);
  std::fill(rb.text.begin(), rb.text.end() - 1, ' ');
  const int n = CalcMessageCount();
  std::copy_n(CalcMessageCodes(), n, rb.num.begin());
  WriteRecord(rb, true);
}

// Below the messages (or "NO MESSAGES"): where the return stands, the
// refund or the amount owed (and beside it what the calculation before
// this one left, when that differs), what goes to next year's estimated
// tax, and the filing status.
void ShowPassResult(bool hadBefore, int32_t before) {
  static const char* const kStatusNames[] = {"SINGLE", "MARRIED FILING JOINT RETURN",
                                             "MARRIED FILING SEPARATE RETURN", "HEAD OF HOUSEHOLD",
                                             "QUALIFYING WIDOW(ER) WITH DEPENDENT CHILD"};
  const int count = CalcMessageCount();
  int row = 3;
  ColDesc();
  if (count == 0) {
    ClrLin(0, row);
    PutAt(0, row, "NO MESSAGES", 0);
    row += 2;
  } else {
    row += count + 1;
  }
  if (row > 20) row = 20;
  const int32_t balance = Summary(kSumBalance);
  const int32_t applied = Summary(kSumApplied);
  char line[81];
  ClrLin(0, row);
  PutAt(0, row, BottomLine(balance).c_str(), 0);
  if (hadBefore && before != balance) {
    snprintf(line, sizeof line, "WAS: %s", ShortBottomLine(before).c_str());
    PutAt(kWasColumn, row, line, 0);
  }
  if (applied != 0) {
    snprintf(line, sizeof line, "APPLIED TO 1988 ESTIMATED TAX, LINE 64 %s",
             Picture("###,###,##0-", applied));
    ClrLin(0, row + 1);
    PutAt(0, row + 1, line, 0);
  }
  const int fs = Summary(kSumFilingStatus);
  if (fs >= 1 && fs <= 5)
    snprintf(line, sizeof line, "FILING STATUS %d, %s", fs, kStatusNames[fs - 1]);
  else
    snprintf(line, sizeof line, "FILING STATUS NOT ENTERED");
  ClrLin(0, row + 2);
  PutAt(0, row + 2, line, 0);
}

char FilingDigit() {
  return static_cast<char>('0' + Summary(kSumFilingStatus));
}

}  // namespace

RecBuf& Form1040Buffer() {
  return Pass().form1040;
}
RecBuf& SecondFormBuffer() {
  return Pass().second;
}
const CalcPassStats& LastCalcPassStats() {
  return Pass().stats;
}

std::string BottomLine(int32_t balance) {
  char line[81];
  if (balance < 0)
    snprintf(line, sizeof line, "REFUND, FORM 1040 LINE 63 ..........%s",
             Picture("###,###,##0-", Neg32(balance)));
  else if (balance > 0)
    snprintf(line, sizeof line, "AMOUNT YOU OWE, FORM 1040 LINE 65 ..%s",
             Picture("###,###,##0-", balance));
  else
    snprintf(line, sizeof line, "NO REFUND AND NOTHING OWED");
  return line;
}

std::string ShortBottomLine(int32_t balance) {
  if (balance == 0) return "NO REFUND AND NOTHING OWED";
  std::string amount = Picture("###,###,##0-", balance < 0 ? Neg32(balance) : balance);
  amount.erase(0, amount.find_first_not_of(' '));
  while (!amount.empty() && amount.back() == ' ') amount.pop_back();
  return (balance < 0 ? "REFUND " : "AMOUNT YOU OWE ") + amount;
}

uint16_t CalcPass(uint16_t /*event*/) {
  return RunPass(true);
}

uint16_t CalcPassQuiet() {
  return RunPass(false);
}

namespace {

uint16_t RunPass(bool show) {
  if (CurrentRef() == 0) return 0;
  // The pass writes its records as one update: a pass cut off half-way
  // leaves the return as it was before it.
  StoreUnit unit("CalcPass");
  PassState& ps = Pass();
  ps.stats.reads = 0;
  ps.stats.written.clear();
  ModuleState& m = Mod();
  const int savedPage = m.pageIndex;
  char savedKey[kRecordKeySize];
  memcpy(savedKey, m.recordKey, kRecordKeySize);
  m.pageIndex = 0;

  RecBuf& tp = TaxpayerRec();
  char* status = tp.text.data();
  RecBuf& f1040 = ps.form1040;
  RecBuf& second = ps.second;
  Snapshot& secondCopy = ps.secondCopy;

  // 1-3. Filing status at the start; the screen; has the status changed?
  status[kTpStatusStartFiling] = FilingDigit();
  FilingStatusIndex() = Summary(kSumFilingStatus) - 1;
  // What the last complete calculation left, for the result to compare.
  const bool hadBefore = status[kTpStatusCalculated] == '1';
  const int32_t before = Summary(kSumBalanceCalculated);
  if (show) ShowPassScreen();
  StartMessages(show);
  const bool filingChanged = status[kTpStatusStartFiling] != status[kTpStatusLastFiling];

  // 4. The first complete pass also recomputes the lettered schedules.
  if (status[kTpStatusCalculated] != '1') {
    VisitLettered("C010 ");
    VisitLettered("E010 ");
    VisitLettered("F010 ");
  }

  // 5-6. Form 1040 front page; the W-2 worksheet a first time. The front
  // page is computed at once, so that what it posts from its own lines
  // (capital gain distributions, lines 11 + 12 + 15 + 19, the adjustments)
  // is there for the schedules and worksheets read before step 16; on a
  // return stored without data entry they would otherwise see nothing of
  // them until the next pass.
  ReadRecord(f1040, "1040A", nullptr);
  RunModule("1040A");
  ReadRecord(second, "W010", &secondCopy);
  RunModule("W010");

  // 7. Form 4137 of taxpayer and spouse.
  VisitPersons("4137A", -1, 17);

  // 8. The W-2 worksheet again, with the Form 4137 and 2106 adjustments.
  RunModuleOn(second, "W010");
  MarkIfChanged(second, secondCopy);
  WriteRecord(second, NonZero(kSum2106Excess) || NonZero(kSum2106Excess + 1) ||
                          NonZero(kSum4137Adjust) || NonZero(kSum4137Adjust + 1));
  if (Worksheets().w2Spouse && Present(second)) NoteMessage(12);

  // 9-11. Schedule SE, Schedule B Part II, Form 2119 when the filing status changed.
  VisitPersons("S010", kSumSelfEmploymentTax, 15);
  Visit("B020");
  if (filingChanged) Visit("2119A");

  // 12. Schedule D: line 1 against lines 2b and 9b.
  Visit("D010");
  const int32_t line1 = m.work.num[0];
  int32_t line2b9b = m.work.num[68];
  Visit("D020");
  line2b9b = Add32(line2b9b, m.work.num[68]);
  if (line1 != line2b9b) NoteMessage(4);

  // 13. Schedule D back page.
  ReadRecord(second, "D030", &secondCopy);
  RunModule("D030");

  // 14-15. Pensions, social security benefits.
  Visit("W040", Instance::kSingle, 0, [] {
    return NonZero(kSum8606Ira) || NonZero(kSum8606Ira + 1) || NonZero(kSum8606TaxableIra) ||
           NonZero(kSum8606TaxableIra + 1);
  });
  Visit("W050");

  // 16-19. Form 1040 front page, IRA worksheet, Form 8606, front page again.
  RunModuleOn(f1040, "1040A");
  Visit("W060");
  VisitPersons("8606A", kSumNonDeductible, 18);
  RunModuleOn(f1040, "1040A");
  WriteRecord(f1040, true);

  // 20. Pensions and benefits depend on each other through Form 8606.
  if (NonZero(kSumTaxablePensions) || NonZero(kSumTaxableSocSec)) NoteMessage(5);

  // 21-24. Back page; Schedule A; Schedule D with the final taxable income.
  ReadRecord(f1040, "1040B", nullptr);
  RunModule("1040B");
  Visit("A010");
  RunModuleOn(f1040, "1040B");
  RunModuleOn(second, "D030");
  MarkIfChanged(second, secondCopy);
  WriteRecord(second, NonZero(kSumSchedDLine14) || NonZero(kSumSchedDTax));
  RunModuleOn(f1040, "1040B");

  // 25-28. Credits, the earned income credit, the penalty; back page between.
  Visit("6251A");
  Visit("2441A");
  Visit("R010");
  Visit("5695A");
  Visit("W030");
  RunModuleOn(f1040, "1040B");
  Visit("2210A");
  RunModuleOn(f1040, "1040B");
  WriteRecord(f1040, true);

  // 29. The client invoice.
  Visit("W080", Instance::kSingle, 0, [] { return true; });

  // 30. The return is calculated.
  MakeCurrent(m.work);
  status[kTpStatusChanged] = ' ';
  status[kTpStatusCalculated] = '1';
  status[kTpStatusLastFiling] = status[kTpStatusStartFiling];
  Summary(kSumBalanceCalculated) = Summary(kSumBalance);
  SaveTaxpayerIfChanged();

  // 31. Spouse amounts on a return that is not joint.
  if (Summary(kSumFilingStatus) != kFilingJoint) {
    if (NonZero(kSumSchedCProfit + 1) || NonZero(kSumSchedCGross + 1)) NoteMessage(13);
    if (NonZero(kSumSchedFProfit + 1) || NonZero(kSumSchedFGross + 1)) NoteMessage(14);
    if (NonZero(kSum2106Excess + 1) || NonZero(kSumReimbursed + 1) || NonZero(kSumUnreimbursed + 1))
      NoteMessage(16);
  }

  // 32-33. The messages into "CALC".
  EndMessages();
  WriteCalcRecord();
  unit.Commit();
  if (show) ShowPassResult(hadBefore, before);
  memcpy(m.recordKey, savedKey, kRecordKeySize);
  m.pageIndex = savedPage;
  return static_cast<uint16_t>(CalcMessageCount());
}

}  // namespace
