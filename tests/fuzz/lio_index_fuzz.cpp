// Fuzz target: any bytes as a lio file, whole multi-level index files
// included (run with -max_len above the seed files' size). Whatever opens
// is walked to its end, checked, searched and changed; nothing may crash,
// hang or read out of bounds.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"

namespace {

const std::string& FilePath() {
  static const std::string path = [] {
    char tmpl[] = "/tmp/lio-fuzz-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return std::string(dir != nullptr ? dir : "/tmp") + "/index.key";
  }();
  return path;
}

void Exercise(int slot) {
  char key[kLioMaxKey + 1];
  lioCheck(slot, [](const std::string&) {});
  // The whole index in order, to its last key (lioNext gives the last key
  // again there). On a damaged tree a key that does not rise ends the walk
  // too, so that it cannot loop; every step moves to a larger key of the
  // file, which holds only so many.
  if (lioFirst(slot, key) > 0) {
    std::string previous = key;
    while (lioNext(slot, key) > 0 && previous < key) previous = key;
  }
  static const char* const probes[] = {"", "A", "MMMMMMMMMMMMMMM", "zzzzzzzzzzzzzzzzzzzzzz",
                                       "\x7f"};
  for (const char* p : probes) {
    lioSearch(slot, p);
    lioLocate(slot, p, key);
    lioPrev(slot, key);
    lioNext(slot, key);
  }
  lioLast(slot, key);
  lioPrev(slot, key);
  for (int i = 0; i < 30; ++i) {
    char k[8];
    std::snprintf(k, sizeof k, "K%02d", (i * 7) % 30);
    lioInsert(slot, k, i + 1);
  }
  for (int i = 0; i < 30; ++i) {
    char k[8];
    std::snprintf(k, sizeof k, "K%02d", (i * 11) % 30);
    lioDelete(slot, k);
  }
  FILE* null = std::fopen("/dev/null", "w");
  if (null != nullptr) {
    lioDump(slot, null);
    std::fclose(null);
  }
  // A data file's records and free chain.
  uint8_t buf[65536];
  int32_t rec = lioAvl(slot);
  if (rec > 0 && rec < 1000) {  // a header may promise billions of records
    lioRead(slot, rec, buf);
    lioFree(slot, rec);
  }
  lioRead(slot, 1, buf);
  lioCheck(slot, [](const std::string&) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A write far beyond the largest file size must fail, not kill the run.
  static const bool ignored = (signal(SIGXFSZ, SIG_IGN), true);
  (void)ignored;
  const std::string& path = FilePath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  lioInit();
  try {
    int slot = lioOpen(path.c_str());
    if (slot >= 0) {
      Exercise(slot);
      lioClose(slot);
    }
  } catch (const ProgramExit&) {
    // nodAlloc ends the program this way; the harness simply goes on.
  }
  lioInit();
  return 0;
}
