#include "core/console/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>

#include "core/console/console_reset.h"
#include "core/console/paths.h"
#include "core/console/safe_file.h"

namespace {

struct DebugState {
  int level = 0;
  FILE* log = nullptr;  // "debug.log", standard output, or none
};

DebugState& State() {
  static DebugState state;
  return state;
}

// Levels with bit 2 set (4 to 7) write the log to standard output.
bool ToStandardOutput(int level) {
  return (level & 4) != 0;
}

void Close(const char* endLine) {
  DebugState& s = State();
  if (!s.log) return;
  if (endLine) std::fputs(endLine, s.log);
  if (s.log == stdout)
    std::fflush(stdout);
  else
    std::fclose(s.log);
  s.log = nullptr;
}

}  // namespace

void ResetDebugLogState() {
  Close(nullptr);
  State() = DebugState{};
}

int DebugLevel() {
  return State().level;
}

void SetDebugLevel(int level) {
  State().level = level;
}

void OpenDebugLog() {
  DebugState& s = State();
  if (s.level == 0 || s.log) return;
  if (ToStandardOutput(s.level)) {
    s.log = stdout;
    return;
  }
  OpenDebugLogFile();
}

void OpenDebugLogFile() {
  DebugState& s = State();
  if (s.level == 0 || s.log) return;
  // Beside the data files (found along TXDATA as they are), not in
  // whatever directory the program was started from; owner-only, since the
  // traces name taxpayers' records; never through a link or into another
  // user's file. Not inherited by the other program, which opens its own.
  int fd = OpenOwnFileForWrite(FindOnPath("TXDATA", kDebugLogName), true);
  if (fd < 0) return;
  s.log = ::fdopen(fd, "a");
  if (!s.log) {
    ::close(fd);
    return;
  }
  // Line by line, so the log is complete up to the last trace whatever
  // ends the program.
  std::setvbuf(s.log, nullptr, _IOLBF, 0);
}

void CloseDebugLog() {
  Close("-------END-----\n");
}

void CloseDebugLogWith(const char* endLine) {
  Close(endLine ? endLine : "");
}

void DebugLog(const char* format, ...) {
  FILE* log = State().log;
  if (!log) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(log, format, args);
  va_end(args);
}
