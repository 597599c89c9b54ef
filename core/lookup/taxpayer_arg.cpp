/*
 * Turns a taxpayer number into a command-line argument and back. 0 stands for no taxpayer
 * throughout, so a missing or malformed number ends with nothing selected.
 */
#include "core/lookup/taxpayer_arg.h"

#include <cstring>

#include "core/console/paths.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int32_t kMaxRef = 99999;

int32_t RefOf(const char* text) {
  int32_t n = 0;
  if (!text || !*text) return 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return 0;
    n = n * 10 + (*p - '0');
    // Tested after each digit, so n is at most 99999 before the next multiplication and cannot
    // overflow.
    if (n > kMaxRef) return 0;
  }
  return n;
}

}  // namespace

bool ParseTaxpayerArg(int argc, const char* const* argv, int& i, int32_t& ref) {
  const char* arg = argv[i];
  if (!arg || std::strncmp(arg, "-t", 2) != 0) return false;
  if (arg[2]) {
    ref = RefOf(arg + 2);
  } else if (i + 1 < argc) {
    ref = RefOf(argv[++i]);
  } else {
    ref = 0;
  }
  return true;
}

std::string TaxpayerArg(int32_t ref) {
  return ref > 0 ? "-t" + std::to_string(ref) : std::string();
}

void HandOver(const char* name, bool diskette) {
  const std::string taxpayer = TaxpayerArg(CurrentRef());
  const char* t = taxpayer.empty() ? nullptr : taxpayer.c_str();
  // Without diskette mode the taxpayer moves up a place, so no null comes before it.
  RunPgm(name, "-m", diskette ? "-w" : t, diskette ? t : nullptr);
}

int SelectReturn(int32_t ref) {
  CurrentRef() = ref;
  if (ref > 0 && LoadTaxpayer()) return 1;
  CurrentRef() = 0;
  ClearTaxpayer();
  return 0;
}
