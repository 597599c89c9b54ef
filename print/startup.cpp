// Start-up and end of rtprint.
#include <cstring>

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/paths.h"
#include "core/console/program_exit.h"
#include "core/console/stamps.h"
#include "core/lookup/taxpayer_arg.h"
#include "core/store/lio.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "print/print_output.h"
#include "print/print_state.h"
#include "print/rtprint.h"

namespace {

PrintCommandLine& Cl() {
  static PrintCommandLine cl;
  return cl;
}

}  // namespace

PrintCommandLine ParsePrintCommandLine(int argc, const char* const* argv) {
  PrintCommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!arg) continue;
    if (std::strcmp(arg, "-d") == 0) {
      if (cl.debugLevel < 0xFFFF) ++cl.debugLevel;
    } else if (std::strcmp(arg, "-f") == 0) {
      cl.formFeedFirst = true;
    } else if (std::strcmp(arg, "-m") == 0) {
      cl.startEdit = true;
    } else if (std::strcmp(arg, "-w") == 0) {
      cl.diskette = true;
    } else {
      ParseTaxpayerArg(argc, argv, i, cl.taxpayer);
    }
  }
  return cl;
}

void PrintStartUp(int argc, const char* const* argv) {
  // 1. The command line; the data diskette.
  Cl() = ParsePrintCommandLine(argc, argv);
  SetDebugLevel(Cl().debugLevel);
  Con().colours[kDescBg] = 0;
  Con().colours[kDescFg] = 7;
  if (Cl().diskette) ShowMsg("MOUNT DISKETTE WITH DATA FILES, THEN", 1);

  // 2. Stamps, console, indexed files, options, data files.
  SetStamps();
  std::snprintf(Prt().date, sizeof Prt().date, "%s", DateStamp());
  VidInit();
  EchoOn();
  lioInit();
  ReadOptions();
  if (Cl().formFeedFirst) OptionsBlock()[kOptFormFeedFirst] = 1;
  SetColours(OptionsBlock());
  ColDesc();
  OpenFiles();

  // 3. The debug log (a file even at levels 4 to 7).
  if (DebugLevel() != 0) OpenDebugLogFile();

  // 4. The printer sequences in bytes.
  ConvertPrinterSequences();

  // 5. No taxpayer selected, or the one rtedit handed over.
  SelectReturn(Cl().taxpayer);
}

void EndPrint(int code) {
  CloseFiles();
  if (DebugLevel() != 0) CloseDebugLogWith("-------END-------\n");
  // An internal error's message stood on row 22: it is acknowledged before
  // the screen goes to the data-entry program.
  if (code < 0 && Cl().startEdit && !LastErrExitText().empty())
    ShowMsg(LastErrExitText().c_str(), 1);
  if (Cl().diskette) ShowMsg("MOUNT DISKETTE WITH DATA-ENTRY PROGRAM, THEN", 1);
  SetCur(0, 23);
  EchoOff();
  if (code == 0) return;
  // The return worked on goes back with the preparer.
  if (Cl().startEdit) HandOver("rtedit", Cl().diskette);
  throw ProgramExit{code < 0 ? 1 : 0, ""};
}
