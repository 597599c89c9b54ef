/*
 * Gates the start of a full-screen program: options first, then the terminal's checks, then its
 * start. Because options are answered before any check, --help also works with output sent to a
 * file. A refusal travels as text, empty meaning none, and ends as one line on standard error.
 */
#include "core/console/terminal_check.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "core/console/bios.h"
#include "core/console/curses_bios.h"

bool AnsweredInformation(int argc, char** argv, const char* program, const char* version,
                         const char* usage) {
  for (int i = 1; i < argc; ++i) {
    // A null entry counts as empty text, since a std::string cannot be built from null.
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
  // Only a size that is known can refuse: a failed query or a zero passes. 80 x 23 is refused, 80
  // x 24 accepted.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col < kMinTerminalCols || size.ws_row < kMinTerminalRows)) {
    return name + ": the terminal is " + std::to_string(size.ws_col) + " x " +
           std::to_string(size.ws_row) + "; it must be at least " +
           std::to_string(kMinTerminalCols) + " columns by " + std::to_string(kMinTerminalRows) +
           " rows";
  }
  return "";
}

int TakeTerminal(int argc, char** argv, const char* program, const char* version, const char* usage,
                 CursesBios& terminal) {
  if (AnsweredInformation(argc, argv, program, version, usage)) return 0;
  if (std::string problem = TerminalProblem(program); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  InstallTerminalSignalHandlers();
  try {
    terminal.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
  // Reached only after Start succeeded, so a failed start never becomes the console.
  SetBios(&terminal);
  return -1;
}
