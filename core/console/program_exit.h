// Ending the program. Every end (normal, ErrExit, start of the other program)
// unwinds to main as a ProgramExit exception; main closes the data files,
// restores the terminal and returns the status.
#pragma once
#include <functional>
#include <string>

struct ProgramExit {
  int status;
  std::string message;  // the ErrExit text, empty for a normal end
};

// The program's end procedure, called by ErrExit with code -1. It must not
// return normally for a negative code: it throws ProgramExit. The default
// throws ProgramExit{-code}. rtedit installs EndPgm, rtprint its own.
using EndProcedure = std::function<void(int code)>;
void SetEndProcedure(EndProcedure proc);
[[noreturn]] void CallEndProcedure(int code, const std::string& message);

// Beep, show `text` on row 22 and end through the end procedure with -1.
[[noreturn]] void ErrExit(const char* text);
// printf-format `format` with the one integer n, then ErrExit.
[[noreturn]] void ErrExitFmt(const char* format, long n);
// The text of the most recent ErrExit (for the end procedure and tools).
const std::string& LastErrExitText();
