// The print program as a whole: command line, start-up, the print menu and
// the one end procedure every way out goes through.
#pragma once
#include <cstdint>

struct PrintCommandLine {
  int debugLevel = 0;          // one per "-d"
  bool formFeedFirst = false;  // "-f"
  bool startEdit = false;      // "-m": start rtedit when the menu is left
  bool diskette = false;       // "-w"
  int32_t taxpayer = 0;        // "-tN": the return to select at start, 0 none
};

// Scans argv[1] .. argv[argc - 1]; other arguments are ignored.
PrintCommandLine ParsePrintCommandLine(int argc, const char* const* argv);

// Start-up up to the print menu: diskette prompt, stamps, console, indexed
// files, options ("-f" forces form feed first), data files, debug log,
// printer sequences, no taxpayer selected.
void PrintStartUp(int argc, const char* const* argv);

// The print menu; returns when the operator leaves it.
void PrintMenu();

// The end procedure of rtprint: closes the data files, ends the debug log,
// asks for the data-entry diskette with "-w", and then either starts
// rtedit ("-m") or ends; an ErrExit (code < 0) ends with status 1 after its
// message was acknowledged. Code 0 returns after the shut-down.
void EndPrint(int code);

// main of rtprint on the terminal.
int RtprintMain(int argc, char** argv);
