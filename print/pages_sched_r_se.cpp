// Schedules R and SE. Schedule R prints its two pages from the one record
// R010; Schedule SE prints once per person (S010 + T or S), the header
// being that person's, line A only when it is checked.
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/sched_e_f_r_se.h"
#include "print/page_api.h"

void PageSchR1() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "R010")) return;
  const int32_t box = a.form.num[sched_r::kBox];
  if (box >= 1 && box <= 9) a.work[box - 1] = 'X';
  XMark(9, a.form.text[0]);
  std::memset(a.work + 30, '_', 44);  // the lines the physician signs on
  PrintSection(0);
}

// Part III, then the worksheet for the further credit limit when it
// applies: the return files Schedule C, D, E or F (text 5..7 "YES").
void PageSchR2() {
  PrintAreas& a = Areas();
  if (!LoadPageRecord(a.form, "R010")) return;
  PrintSection(0);
  if (a.form.text[5] == 'Y') PrintSection(1);
}

void PageSchSE() {
  PrintAreas& a = Areas();
  char id[7];
  InstanceId(id, "S010", PageSelector());
  if (!LoadPageRecord(a.form, id)) return;
  OwnerHeader(a.form.text[0]);
  // The printed line 11a is two values: the W-2 wages and their
  // adjustments.
  int32_t* v = a.form.num.data();
  v[sched_se::kL11a] = Add32(v[sched_se::kL11a], v[sched_se::kL11aAdjustments]);
  PrintSection(0);
  if (a.form.text[4] == 'Y') {
    XMark(0, a.form.text[4]);
    PrintSection(1);
  }
  PrintSection(2);
}
