// Start-up of the data-entry program: the command line, the order in which
// the options, the console, the stamps and the data files come up, and the
// hooks the program registers in the core.
#pragma once
#include <cstdint>

struct CommandLine {
  int debugLevel = 0;        // one per "-d", or the digits of "-dN"
  bool diskette = false;     // "-w"
  bool startAtMenu = false;  // "-m"
  int32_t taxpayer = 0;      // "-tN": the return to select at start, 0 none
};

// Scans argv[1] .. argv[argc - 1] in order; other arguments are ignored.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Registers EndPgm as the end procedure and the taxpayer line as the banner
// of row 2.
void InstallProgramHooks();

// Brings the program up to the main loop: command line, diskette prompt,
// debug log, options, console, stamps, data files, home entry, and the
// first screen code ("H1", or "M1" with "-m") in the input buffer. A
// failure ends the program through ErrExit.
void StartUp(int argc, const char* const* argv);
