// rtprint on the terminal: every end (the menu left, ErrExit, a failed
// start of rtedit, a signal) arrives in RtprintMain as ProgramExit; the
// data files are closed and the terminal restored before the status is
// returned.
#include "print/rtprint.h"

#include <cstdio>
#include <exception>
#include <string>

#include "core/console/bios.h"
#include "core/console/curses_bios.h"
#include "core/console/program_exit.h"
#include "core/console/terminal_check.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/screen_state.h"
#include "core/screens/version.h"
#include "core/store/records.h"

namespace {

const char kUsage[] =
    "Usage: rtprint [-d] [-f] [-m] [-tREF] [-w]\n"
    "The print program of the 1987 return preparation system.\n"
    "\n"
    "  -d         raise the debug level by one (repeatable); level 1 or more\n"
    "             appends to debug.log\n"
    "  -f         form feed first: start the printer on a new page before\n"
    "             the first page, whatever the options say\n"
    "  -m         start rtedit at screen menu 1 when the print menu is left\n"
    "  -tREF      start with the return of reference number REF selected\n"
    "  -w         diskette mode: ask for the data and program disks\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "TXDATA names the directories of the data files, TXPATH those of the\n"
    "programs and the options file, TXPRINT those of print files (each a\n"
    "list separated by \";\"); an options file on no directory of TXPATH is\n"
    "taken from beside the data files.\n";

// Closes the files, then gives the terminal back, and only then writes to stderr, so the message
// lands on the restored terminal.
int Finish(CursesBios& terminal, int status, const std::string& message) {
  try {
    // A failure to close is swallowed, because the terminal must still be restored.
    CloseFiles();
  } catch (...) {
  }
  terminal.Refresh();
  terminal.Shutdown();
  // The terminal object is local to RtprintMain, so the global pointer is cleared before the
  // object goes away.
  SetBios(nullptr);
  // Only the text of an ErrExit is repeated on stderr; another exit message is dropped.
  if (!message.empty() && message == LastErrExitText())
    std::fprintf(stderr, "rtprint: %s\n", message.c_str());
  return status;
}

}  // namespace

int RtprintMain(int argc, char** argv) {
  CursesBios terminal;
  // A status of zero or more ends the program at once; a negative one means the terminal is ready
  // and the run goes on.
  if (int status = TakeTerminal(argc, argv, "rtprint", kProgramVersion, kUsage, terminal);
      status >= 0)
    return status;
  // Set before start-up, so that a failure during start-up already finds the end procedure in
  // place.
  SetEndProcedure(EndPrint);
  SetBannerHook(TaxpayerLine);
  try {
    PrintStartUp(argc, argv);
    PrintMenu();
    // Code 1 makes EndPrint throw ProgramExit with status 0, so leaving the menu also ends through
    // the handler below.
    EndPrint(1);
  } catch (const ProgramExit& e) {
    return Finish(terminal, e.status, e.message);
  } catch (const std::exception& e) {
    // Called with an empty message, since the exception text is printed here once the terminal is
    // restored.
    Finish(terminal, 1, "");
    std::fprintf(stderr, "rtprint: %s\n", e.what());
    return 1;
  }
  return Finish(terminal, 0, "");
}
