// File lookup along the directory lists of TXDATA, TXPATH and TXPRINT, and
// the start of the other program of the system in place of this one.
#pragma once
#include <string>

// The path of `name` found along the ";"-separated directories of the
// environment variable `variable`; absolute names are returned unchanged,
// an unset or empty variable means the current directory, and a name found
// in no directory is placed under the last one.
std::string FindOnPath(const char* variable, const char* name);

// The directory of the running program (from /proc/self/exe), "" if unknown.
std::string ProgramDirectory();

// Replace the running program by `name` with the given arguments (nullptr
// ends the list). Looked up in the absolute directories of TXPATH or, when
// it names none, in the running program's own directory; never in the
// current or a relative directory. A program file (or its directory) that another user owns or
// may write is not started. Only returns by throwing ProgramExit{1} after
// writing the not-found (or not-started) message to standard error.
[[noreturn]] void RunPgm(const char* name, const char* arg1 = nullptr, const char* arg2 = nullptr,
                         const char* arg3 = nullptr);
