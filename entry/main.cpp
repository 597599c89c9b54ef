// rtedit: the data-entry program. Sets up the terminal, brings the program
// up and runs the main loop; every end of the program (EndPgm, ErrExit, a
// failed start of the print program, a signal) arrives here as ProgramExit,
// and the data files are closed and the terminal restored before the
// status is returned.
#include <cstdio>
#include <exception>
#include <string>

#include "core/console/bios.h"
#include "core/console/curses_bios.h"
#include "core/console/program_exit.h"
#include "core/console/terminal_check.h"
#include "core/screens/version.h"
#include "core/store/records.h"
#include "entry/program.h"
#include "entry/startup.h"

namespace {

// Closes the data files (a no-op when they are closed) and gives the
// terminal back. An ErrExit message stood on row 22 of a screen that is now
// gone, so it is repeated on standard error; a failed start of the print
// program has written its own message there already.
int Finish(CursesBios& terminal, int status, const std::string& message) {
  try {
    CloseFiles();
  } catch (...) {
    // A close error waits for a key; a signal during that wait still ends here.
  }
  // The terminal shows the grid only when a key is awaited: bring it up to
  // date, so the closing notice is what the operator is left with.
  terminal.Refresh();
  bool keepNotice = status == 0 && terminal.Started() && terminal.UsesAlternateScreen();
  terminal.Shutdown();
  // On a terminal with an alternate screen the closing notice would vanish
  // with it: leave its text in the normal screen instead.
  if (keepNotice) {
    int last = 22;
    while (last > 0 && terminal.RowText(last).find_first_not_of(' ') == std::string::npos) --last;
    for (int row = 0; row <= last; ++row) {
      std::string text = terminal.RowText(row);
      text.erase(text.find_last_not_of(' ') + 1);
      std::printf("%s\n", text.c_str());
    }
  }
  SetBios(nullptr);
  if (!message.empty() && message == LastErrExitText())
    std::fprintf(stderr, "rtedit: %s\n", message.c_str());
  return status;
}

const char kUsage[] =
    "Usage: rtedit [-d | -dN] [-m] [-tREF] [-w]\n"
    "The data-entry program of the 1987 return preparation system.\n"
    "\n"
    "  -d         raise the debug level by one (repeatable); level 1 or more\n"
    "             appends to debug.log\n"
    "  -dN        set the debug level to N\n"
    "  -m         start at screen menu 1 instead of the sign-on screen\n"
    "  -tREF      start with the return of reference number REF selected\n"
    "  -w         diskette mode: ask for the data and program disks\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "TXDATA names the directories of the data files, TXPATH those of the\n"
    "programs and the options file, TXPRINT those of print files (each a\n"
    "list separated by \";\"); an options file on no directory of TXPATH is\n"
    "taken from beside the data files.\n";

}  // namespace

int main(int argc, char** argv) {
  CursesBios terminal;
  if (int status = TakeTerminal(argc, argv, "rtedit", kProgramVersion, kUsage, terminal);
      status >= 0)
    return status;
  InstallProgramHooks();
  try {
    StartUp(argc, argv);
    RunScreens(false);
  } catch (const ProgramExit& e) {
    return Finish(terminal, e.status, e.message);
  } catch (const std::exception& e) {
    Finish(terminal, 1, "");
    std::fprintf(stderr, "rtedit: %s\n", e.what());
    return 1;
  }
  // RunScreens never returns.
  return Finish(terminal, 1, "");
}
