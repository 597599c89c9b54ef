// rtprint on the terminal: every end (the menu left, ErrExit, a failed
// start of rtedit, a signal) arrives in RtprintMain as ProgramExit; the
// data files are closed and the terminal restored before the status is
// returned.
#include "print/rtprint.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "core/console/bios.h"
#include "core/console/curses_bios.h"
#include "core/console/program_exit.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"

namespace {

std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "rtprint: standard input and output must be a terminal";
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col < 80 || size.ws_row < 25)) {
    return "rtprint: the terminal is " + std::to_string(size.ws_col) + " x " +
           std::to_string(size.ws_row) + "; it must be at least 80 columns by 25 rows";
  }
  return "";
}

int Finish(CursesBios& terminal, int status, const std::string& message) {
  try {
    CloseFiles();
  } catch (...) {
  }
  terminal.Refresh();
  terminal.Shutdown();
  SetBios(nullptr);
  if (!message.empty() && message == LastErrExitText())
    std::fprintf(stderr, "rtprint: %s\n", message.c_str());
  return status;
}

}  // namespace

int RtprintMain(int argc, char** argv) {
  if (std::string problem = TerminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  InstallTerminalSignalHandlers();
  CursesBios terminal;
  try {
    terminal.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rtprint: %s\n", e.what());
    return 1;
  }
  SetBios(&terminal);
  SetEndProcedure(EndPrint);
  SetBannerHook(TaxpayerLine);
  try {
    PrintStartUp(argc, argv);
    PrintMenu();
    EndPrint(1);
  } catch (const ProgramExit& e) {
    return Finish(terminal, e.status, e.message);
  } catch (const std::exception& e) {
    Finish(terminal, 1, "");
    std::fprintf(stderr, "rtprint: %s\n", e.what());
    return 1;
  }
  return Finish(terminal, 0, "");
}
