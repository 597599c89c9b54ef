// What both full-screen programs do before they take over the terminal:
// --help and --version answered on standard output, a terminal that cannot
// hold the 80 x 24 screen refused with a plain message, then the terminal
// started as the console.
#pragma once
#include <string>

class CursesBios;

// The smallest terminal the screens fit: row 24 (the 25th) is never written.
constexpr int kMinTerminalCols = 80;
constexpr int kMinTerminalRows = 24;

// Prints `usage` for --help or "PROGRAM VERSION" for --version and returns
// true when either is on the command line.
bool AnsweredInformation(int argc, char** argv, const char* program, const char* version,
                         const char* usage);

// Why `program` cannot run on this terminal (not a terminal, too small), or
// "" when it can.
std::string TerminalProblem(const char* program);

// Answers --help and --version, checks the terminal, installs the signal
// handlers and starts `terminal` as the console. Returns -1 when the
// program goes on, else the status to end with (0 after --help or
// --version, 1 when the terminal cannot be used; the reason is on
// standard error).
int TakeTerminal(int argc, char** argv, const char* program, const char* version, const char* usage,
                 CursesBios& terminal);
