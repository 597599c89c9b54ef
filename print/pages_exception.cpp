// The exception report: the calculation messages the last complete pass
// left in the record "CALC", one line each.
#include <cstring>

#include "core/calc/calc_messages.h"
#include "print/page_api.h"

void PageException() {
  PrintAreas& a = Areas();
  LoadPageRecord(a.form, "CALC");
  if (a.form.num[0] == 0) return;  // no message: nothing prints
  PrintSection(0);
  for (int i = 0; i < a.form.numCount() && a.form.num[i] != 0; ++i) {
    // The message text in w[10..81], blank-padded to 72.
    std::memset(a.work + 10, ' ', 72);
    const char* text = CalcMessageText(a.form.num[i]);
    size_t n = std::strlen(text);
    std::memcpy(a.work + 10, text, n < 72 ? n : 72);
    PrintSection(1);
  }
  PrintSection(2);
}
