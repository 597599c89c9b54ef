// Reading an options file of arbitrary bytes: accepted or refused with the
// format message, never a crash.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string dir = [] {
    char tmpl[] = "/tmp/rtfuzzopt-XXXXXX";
    return std::string(mkdtemp(tmpl));
  }();
  static MemoryBios bios;
  bios.SetEnterWhenExhausted(true);
  SetBios(&bios);
  setenv("TXPATH", dir.c_str(), 1);
  std::string path = dir + "/TOPTN.DAT";
  FILE* f = fopen(path.c_str(), "wb");
  // Byte 0 chooses the debug level (the format tag is checked only at 0).
  if (size > 0) fwrite(data + 1, 1, size - 1, f);
  fclose(f);
  SetDebugLevel(size > 0 ? data[0] % 2 : 0);
  try {
    ReadOptions();
  } catch (const ProgramExit&) {
  }
  SetDebugLevel(0);
  return 0;
}
