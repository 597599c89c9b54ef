// The debug level and the debug log shared by both programs.
#pragma once
#include <cstdio>

int DebugLevel();
void SetDebugLevel(int level);
constexpr const char* kDebugLogName = "debug.log";

// Opens "debug.log" beside the data files (along TXDATA) for appending (or
// standard output at levels 4 to 7) when the level is not 0; mode 0600, a
// link or a file of another user is never written. A log that cannot be
// opened is not reported.
void OpenDebugLog();
// Opens "debug.log" for appending whatever the level (rtprint, which has no
// standard-output log), when the level is not 0.
void OpenDebugLogFile();
// Writes the end line and closes the log; does nothing when it is not open.
void CloseDebugLog();
// The same with another end line (rtprint ends its log with its own).
void CloseDebugLogWith(const char* endLine);
// printf to the log when it is open.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
