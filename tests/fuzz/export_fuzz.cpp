// txtool export over a damaged data directory: it writes a valid JSON
// document (naming what it left out), or ends with a message; never an
// abort, a crash or a hang.
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/fuzz/fuzz_data_dir.h"
#include "tools/txtool/txtool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // What the commands print goes nowhere (RT_FUZZ_SHOW=1 shows it).
  static bool quiet = getenv("RT_FUZZ_SHOW") || freopen("/dev/null", "w", stdout);
  (void)quiet;
  fuzzdir::TheBase();
  const std::string dir = fuzzdir::LayOut(data, size);
  const std::string out = dir + "/../export.json";
  unlink(out.c_str());
  lioInit();
  int status = -1;
  try {
    status = CmdExport({"-o", out});
  } catch (const ProgramExit&) {
    // Ended with its message: the damage stopped it before it wrote.
  }
  CloseFiles();
  if (status == 0 || status == 1) {
    // Everything readable is exported, the damage named on standard error.
    try {
      (void)nlohmann::json::parse(fuzzdir::Bytes(out));
    } catch (const nlohmann::json::exception&) {
      abort();
    }
  } else if (status != -1) {
    abort();
  }
  return 0;
}
