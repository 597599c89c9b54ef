// txtool calc REF: the complete calculation pass over one stored return,
// without a terminal. The records are written as the interactive pass
// writes them; each message the pass kept is printed as its code and text.
#include <cstdio>
#include <string>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "tools/txtool/txtool.h"

int CmdCalc(const std::string& refArg) {
  long ref = 0;
  if (!ParseRef(refArg, &ref)) {
    fprintf(stderr, "txtool: not a reference number: %s\n", refArg.c_str());
    return 2;
  }
  ReadOptions();
  OpenDataFiles();
  CurrentRef() = static_cast<int32_t>(ref);
  if (LoadTaxpayer() != 1) {
    fprintf(stderr, "txtool: TAXPAYER NOT ON FILE: %05ld\n", ref);
    CurrentRef() = 0;
    ClearTaxpayer();
    return 1;
  }
  CalcPass(0);
  const int* codes = CalcMessageCodes();
  for (int i = 0; i < CalcMessageCount(); ++i) {
    printf("%d %s\n", codes[i], CalcMessageText(codes[i]));
  }
  return 0;
}
