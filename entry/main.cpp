// rtedit: the data-entry program. Sets up the terminal, brings the program
// up and runs the main loop; every end of the program (EndPgm, ErrExit, a
// failed start of the print program, a signal) arrives here as ProgramExit,
// and the data files are closed and the terminal restored before the
// status is returned.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "core/console/bios.h"
#include "core/console/curses_bios.h"
#include "core/console/program_exit.h"
#include "core/screens/version.h"
#include "core/store/records.h"
#include "entry/program.h"
#include "entry/startup.h"

namespace {

constexpr int kMinCols = 80;
constexpr int kMinRows = 24;  // row 24 is never written

// Why the program cannot run on this terminal, or "" when it can.
std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "rtedit: standard input and output must be a terminal";
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col < kMinCols || size.ws_row < kMinRows)) {
    return "rtedit: the terminal is " + std::to_string(size.ws_col) + " x " +
           std::to_string(size.ws_row) + "; it must be at least " + std::to_string(kMinCols) +
           " columns by " + std::to_string(kMinRows) + " rows";
  }
  return "";
}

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
    "Usage: rtedit [-d | -dN] [-m] [-w]\n"
    "The data-entry program of the 1987 return preparation system.\n"
    "\n"
    "  -d         raise the debug level by one (repeatable); level 1 or more\n"
    "             appends to debug.log\n"
    "  -dN        set the debug level to N\n"
    "  -m         start at screen menu 1 instead of the sign-on screen\n"
    "  -w         diskette mode: ask for the data and program disks\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "TXDATA names the directories of the data files, TXPATH those of the\n"
    "programs and the options file, TXPRINT those of print files (each a\n"
    "list separated by \";\").\n";

// --help and --version answer without taking over the terminal.
bool AnsweredInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::fputs(kUsage, stdout);
      return true;
    }
    if (std::string(argv[i]) == "--version") {
      std::printf("rtedit %s\n", kProgramVersion);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnsweredInformation(argc, argv)) return 0;
  if (std::string problem = TerminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  InstallTerminalSignalHandlers();
  CursesBios terminal;
  try {
    terminal.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rtedit: %s\n", e.what());
    return 1;
  }
  SetBios(&terminal);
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
