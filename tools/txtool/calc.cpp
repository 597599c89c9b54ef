// txtool calc REF... and txtool calc --all: the complete calculation pass
// over stored returns, without a terminal, so the pass runs quiet: it
// neither clears nor draws a screen nobody sees. The records are written as the
// interactive pass writes them, each return's pass as one update. With one
// REF each message the pass kept is printed as its code and text, then the
// refund (line 63) or the amount owed (line 65) as the CALC screen says it;
// with several (or --all) each line starts with the return's reference
// number.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/calc/summary.h"
#include "core/store/lio.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"
#include "core/store/taxpayer.h"
#include "tools/txtool/txtool.h"

namespace {

// The reference numbers of every stored taxpayer record, ascending: the
// keys "%05ld0010  0000" of the screen-record key file.
std::vector<long> AllReturns() {
  std::vector<long> refs;
  const int slot = Files().ScKF;
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioLocate(slot, "", key);
  if (value < 0) StoreFail("lioLocate() error %d in calc --all", value);
  std::string previous;
  while (value > 0 && previous != key) {
    RecKey parts;
    if (RecKey::Parse(key, &parts) && parts.IsTaxpayer() && parts.ref >= 1)
      refs.push_back(parts.ref);
    previous = key;
    value = lioNext(slot, key);
    if (value < 0) StoreFail("lioNext() error %d in calc --all", value);
  }
  return refs;
}

}  // namespace

int CmdCalc(const std::vector<std::string>& args) {
  const bool all = args.size() == 1 && args[0] == "--all";
  std::vector<long> refs;
  if (!all) {
    for (const std::string& a : args) {
      long ref = 0;
      if (!ParseRef(a, &ref)) {
        fprintf(stderr, "txtool: not a reference number: %s\n", a.c_str());
        return 2;
      }
      refs.push_back(ref);
    }
  }
  ReadOptions();
  OpenDataFiles();
  if (all) refs = AllReturns();
  const bool several = all || refs.size() > 1;
  int status = 0;
  for (long ref : refs) {
    CurrentRef() = static_cast<int32_t>(ref);
    if (LoadTaxpayer() != 1) {
      fprintf(stderr, "txtool: TAXPAYER NOT ON FILE: %05ld\n", ref);
      CurrentRef() = 0;
      ClearTaxpayer();
      status = 1;
      continue;
    }
    if (several) {
      try {
        CalcPassQuiet();
      } catch (const DataFilesFull& full) {
        // This pass was abandoned whole; the returns before it stay
        // calculated, the ones after it are not tried.
        fprintf(stderr, "txtool: %05ld: %s; that return was not written, nor any after it\n", ref,
                full.message);
        CurrentRef() = 0;
        ClearTaxpayer();
        return 1;
      }
    } else {
      CalcPassQuiet();
    }
    const int* codes = CalcMessageCodes();
    for (int i = 0; i < CalcMessageCount(); ++i) {
      if (several) printf("%05ld ", ref);
      printf("%d %s\n", codes[i], CalcMessageText(codes[i]));
    }
    // Then the bottom line, as the CALC screen says it.
    std::string bottom = BottomLine(Summary(kSumBalance));
    while (!bottom.empty() && bottom.back() == ' ') bottom.pop_back();
    if (several) printf("%05ld ", ref);
    printf("%s\n", bottom.c_str());
  }
  return status;
}
