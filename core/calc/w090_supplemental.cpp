// The supplemental schedules ("W090 " plus a letter A to Z): free-form
// schedules attached to the return, each with 18 rows of a description
// (25 characters at text 62 + 25r) and an amount in cents (values 0..17).
// Value 20 is their total in whole dollars; it is carried nowhere, the
// operator enters it on the form or schedule the schedule supports.
// Text 0 holds the letter, 1..20 the form or schedule it supports and
// 21..55 its description.
#include "core/calc/arith.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/worksheets.h"

uint16_t SupplementalSchedule(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectAnyLetter);
  if (event == kEventCalc) {
    int32_t* v = CurrentRecord().num.data();
    v[w090::kTotal] = CentsToDollars(SumLines(v, 0, w090::kRows - 1));
  }
  return answer;
}
