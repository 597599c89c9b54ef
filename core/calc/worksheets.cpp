// What the worksheet modules share: their state and the cents conversion.
#include "core/calc/worksheets.h"

#include "core/calc/arith.h"

const char kMsgChurchOrGov[] = "MUST BE \"C\", \"G\" or BLANK";
const char kEraseEic[] = "ERASE ALL OF EIC WORKSHEET";
const char kEraseIra[] = "ERASE ALL OF IRA WORKSHEET";

WorksheetState& Worksheets() {
  static WorksheetState state;
  return state;
}

void WorksheetsReset() {
  Worksheets() = WorksheetState{};
}

int32_t CentsToDollars(int32_t cents) {
  return Add32(cents, 50) / 100;
}
