// Start-up of rtedit, in the order the rest of the program relies on: the
// options set the colours before the console comes up, and the data files
// are opened last.
#include "entry/startup.h"

#include <malloc.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/program_exit.h"
#include "core/console/stamps.h"
#include "core/lookup/taxpayer_arg.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/screen_state.h"
#include "core/store/lio.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/directory.h"
#include "entry/program.h"

namespace {

constexpr int kMaxDebugLevel = 0xFFFF;  // the level is a 16-bit number
constexpr size_t kReserveSize = 30000;

// The block taken at start-up and held for the whole run; the debug log
// reports its address.
std::vector<char>& Reserve() {
  static std::vector<char> block;
  return block;
}

// Bytes free in the heap, for the memory lines of the debug log.
unsigned FreeMemory() {
  struct mallinfo2 info = mallinfo2();
  return info.fordblks > UINT_MAX ? UINT_MAX : static_cast<unsigned>(info.fordblks);
}

// The number of "-dN", or -1 when `arg` is not "-d" followed by digits only.
int DebugDigits(const char* arg) {
  if (std::strncmp(arg, "-d", 2) != 0 || !arg[2]) return -1;
  long n = 0;
  for (const char* p = arg + 2; *p; ++p) {
    if (*p < '0' || *p > '9') return -1;
    n = n * 10 + (*p - '0');
    if (n > kMaxDebugLevel) n = kMaxDebugLevel;
  }
  return static_cast<int>(n);
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!arg) continue;
    if (std::strcmp(arg, "-d") == 0) {
      if (cl.debugLevel < kMaxDebugLevel) ++cl.debugLevel;
    } else if (int level = DebugDigits(arg); level >= 0) {
      cl.debugLevel = level;
    } else if (std::strcmp(arg, "-m") == 0) {
      cl.startAtMenu = true;
    } else if (std::strcmp(arg, "-w") == 0) {
      cl.diskette = true;
    } else {
      ParseTaxpayerArg(argc, argv, i, cl.taxpayer);
    }
  }
  return cl;
}

void InstallProgramHooks() {
  SetEndProcedure(EndPgm);
  SetBannerHook(TaxpayerLine);
}

void StartUp(int argc, const char* const* argv) {
  ProgramState& p = Prog();
  // 1. Description colour grey on black until the options are read; no
  // diskettes, sign-on screen first, no debug log.
  Con().colours[kDescBg] = 0;
  Con().colours[kDescFg] = 7;
  p.disketteMode = false;
  p.startAtMenu = false;
  SetDebugLevel(0);

  // 2. The command line.
  CommandLine cl = ParseCommandLine(argc, argv);
  p.disketteMode = cl.diskette;
  p.startAtMenu = cl.startAtMenu;
  SetDebugLevel(cl.debugLevel);

  // 3. Data diskette.
  if (p.disketteMode) ShowMsg("MOUNT DISKETTE WITH DATA FILES, THEN", 1);

  // 4. The memory held for the run.
  const unsigned freeAtStart = FreeMemory();
  Reserve().assign(kReserveSize, 0);

  // 5. The debug log.
  if (DebugLevel() != 0) {
    OpenDebugLog();
    DebugLog("coreleft():  %u  %u\n", freeAtStart, FreeMemory());
    // Where the stack and the heap lie is not logged (it would help an
    // attack on the program): the stack slot reads 0 and the block's size
    // stands in for its address.
    DebugLog("&spx=%lx, map=%lx\n", 0ul, static_cast<unsigned long>(Reserve().size()));
  }

  // 6. Options, which carry the colours.
  ReadOptions();
  SetColours(OptionsBlock());

  // 7. Console.
  VidInit();
  EchoOn();

  // 8. Date and time stamps.
  SetStamps();

  // 9. The indexed-file library and the data files.
  lioInit();
  OpenFiles();

  // 10. No taxpayer selected, or the one the print program was working on.
  SelectReturn(cl.taxpayer);
  WarnIfNearlyFull();

  // 11. Memory after start-up.
  if (DebugLevel() != 0) {
    DebugLog("coreleft():  %u  %u\n", freeAtStart, FreeMemory());
    constexpr unsigned long kFresh = 10;
    std::unique_ptr<char[]> fresh(new char[kFresh]);
    DebugLog("&spx=%lx, map=%lx\n", 0ul, kFresh);
  }

  // 12. The home entry: screen menu 1.
  p.home = FindCode("M1");
  if (!p.home) ErrExit("Screen code M1 not in the directory in StartUp()");

  // 13. The version column is derived from the version text wherever row 0
  // is drawn (DrawScreen, MenuHeader).

  // 14. The first screen code.
  std::strcpy(p.input, p.startAtMenu ? "M1" : "H1");
}
