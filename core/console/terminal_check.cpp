#include "core/console/terminal_check.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

bool AnsweredInformation(int argc, char** argv, const char* program, const char* version,
                         const char* usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i] ? argv[i] : "";
    if (arg == "--help") {
      std::fputs(usage, stdout);
      return true;
    }
    if (arg == "--version") {
      std::printf("%s %s\n", program, version);
      return true;
    }
  }
  return false;
}

std::string TerminalProblem(const char* program) {
  const std::string name = program;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return name + ": standard input and output must be a terminal";
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col < kMinTerminalCols || size.ws_row < kMinTerminalRows)) {
    return name + ": the terminal is " + std::to_string(size.ws_col) + " x " +
           std::to_string(size.ws_row) + "; it must be at least " +
           std::to_string(kMinTerminalCols) + " columns by " + std::to_string(kMinTerminalRows) +
           " rows";
  }
  return "";
}
