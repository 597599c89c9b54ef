// Schedules E and F. Schedule E page 1 shows three rental properties per
// page (the letters L, L+1, L+2 of the group letter L in the form, second
// and third record buffers) and carries the totals column and lines 25 to
// 29 on the last of those pages; page 2 holds Parts II to VI and follows
// them. Schedule F prints per farm, page 2 only for an accrual farm.
#include <cstring>

#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/summary.h"
#include "core/store/taxpayer.h"
#include "print/module_call.h"
#include "print/page_api.h"

namespace {

constexpr int kGroupSize = 3;       // properties per page
constexpr int kGroups = 9;          // A, D, G, ..., Y
constexpr uint16_t kCalcEvent = 3;  // a form module's calculation event

uint32_t PresentBits() {
  return static_cast<uint32_t>(Summary(kSumSchedEPresent));
}

// Group k (0..8) covers the properties 3k..3k+2.
bool GroupInUse(uint32_t bits, int k) {
  return ((bits >> (kGroupSize * k)) & 7u) != 0;
}

int GroupsInUse(uint32_t bits) {
  int n = 0;
  for (int k = 0; k < kGroups; ++k) n += GroupInUse(bits, k);
  return n;
}

// Parts II to VI (E030, E040, E050) are on file.
bool MoreParts(uint32_t bits) {
  return ((bits >> kSchedEBitE030) & 7u) != 0;
}

bool Blank(const char* p, int width) {
  for (int i = 0; i < width; ++i)
    if (p[i] != ' ' && p[i] != '\0') return false;
  return true;
}

// Loads property `letter` into `rb`; letters past Z leave it cleared.
void LoadProperty(RecBuf& rb, char letter) {
  if (letter > 'Z') {
    ClearRec(rb);
    return;
  }
  char id[7];
  InstanceId(id, "E010", letter);
  LoadPageRecord(rb, id);
}

}  // namespace

void PageSchE1() {
  PrintAreas& a = Areas();
  const char group = PageSelector();
  if (group < 'A' || group > 'Z') return;
  const uint32_t bits = PresentBits();

  // This page's number among the group pages, and how many there are. A
  // group page printed without any property on file (the farm rental of
  // line 28 alone) is page 1 of 1.
  int count = GroupsInUse(bits);
  const int self = (group - 'A') / kGroupSize;
  int p = 1;
  for (int k = 0; k < self; ++k) p += GroupInUse(bits, k);
  if (count < p) count = p;
  const bool last = p == count;

  if (p == 1) {
    PrintSection(0);
  } else {
    PrintSection(-1);
    a.form.num[sched_e::kPageNumber] = p;
    PrintSection(1);
  }

  LoadProperty(a.form, group);
  LoadProperty(a.second, static_cast<char>(group + 1));
  LoadProperty(a.third, static_cast<char>(group + 2));
  if (last) std::memcpy(a.workNum, ScheduleETotals(), 5 * sizeof(int32_t));

  // The column letters and the two questions of every property; a column
  // past Z has no letter.
  const RecBuf* props[kGroupSize] = {&a.form, &a.second, &a.third};
  for (int i = 0; i < kGroupSize; ++i) {
    const char letter = group + i <= 'Z' ? static_cast<char>(group + i) : ' ';
    a.work[7 * i] = letter;
    a.work[21 + i] = letter;
    Answer(7 * i + 1, props[i]->text[1]);
    Answer(7 * i + 4, props[i]->text[2]);
  }
  // The line 19 descriptions belong to the group: each is typed on one of
  // its properties, and the page shows it once.
  for (int at : kSchedEOtherText) {
    char* first = a.form.text.data() + at;
    constexpr int kWidth = 22;
    if (Blank(first, kWidth)) std::memcpy(first, a.second.text.data() + at, kWidth);
    if (Blank(first, kWidth)) std::memcpy(first, a.third.text.data() + at, kWidth);
  }
  PrintSection(2);

  if (last) {
    LoadPageRecord(a.form, "E020");
    MakeCurrentRecord(a.form);
    SchedETotals(kCalcEvent);
    PrintSection(3);
  }
  PrintSection(4);
  if (p < count || MoreParts(bits)) {
    a.form.num[sched_e::kPageNumber] = p + 1;
    PrintSection(5);
  }
  if (p == 1) PrintSection(6);
}

void PageSchE2() {
  PrintAreas& a = Areas();
  const uint32_t bits = PresentBits();
  if (!MoreParts(bits)) return;

  // The page follows the group pages of page 1. Page 1 printed as page 1
  // of 1 without any property when only the farm rental is on file.
  int groups = GroupsInUse(bits);
  if (groups == 0 && Summary(kSumFarmRental) != 0) groups = 1;
  LoadPageRecord(a.form, "E030");
  if (groups == 0) {
    PrintSection(0);
  } else {
    PrintSection(-1);
    a.form.num[sched_e::kPageNumber] = groups + 1;
    PrintSection(1);
  }

  // Part II, per row: P/S letter, foreign partnership, not at risk.
  for (int r = 0; r < 5; ++r) {
    a.work[7 * r] = a.form.text[3 * r];
    Answer(7 * r + 1, a.form.text[3 * r + 1]);
    Answer(7 * r + 4, a.form.text[3 * r + 2]);
  }
  PrintSection(2);
  LoadPageRecord(a.form, "E040");
  PrintSection(3);
  LoadPageRecord(a.form, "E050");
  MakeCurrentRecord(a.form);
  SchedEPartIVtoVI(kCalcEvent);
  PrintSection(4);
  if (groups == 0) PrintSection(5);
}

void PageSchF1() {
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, "F010", PageSelector());
  if (!LoadPageRecord(a.form, id)) return;
  const char* f = a.form.text.data();
  OwnerHeader(f[1]);
  XMark(0, f[2]);
  XMark(1, f[3]);
  Answer(2, f[4]);
  Answer(5, f[5]);
  Answer(8, f[6]);
  XMark(11, f[10]);
  Answer(12, f[12]);
  PrintSection(0);
  if (f[3] == 'Y') PrintSection(1);
  PrintSection(2);
}

void PageSchF2() {
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, "F010", PageSelector());
  if (!LoadPageRecord(a.form, id)) return;
  OwnerHeader(a.form.text[1]);
  if (a.form.text[3] == 'Y') PrintSection(0);
}
