// keyecho: shows the key code of every keystroke as the console delivers
// it, until F10. A check of the terminal's keys and colours, and the program
// the terminal end-to-end tests drive.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/curses_bios.h"
#include "core/console/program_exit.h"

namespace {

const uint16_t kF10Only[] = {kKeyF10, 0};

void EchoKeys() {
  // Description white on blue, messages yellow on blue: the colours a
  // terminal gets wrong first.
  const uint8_t colours[6] = {1, 15, 1, 14, 7, 0};
  SetColours(colours);
  VidInit();
  ColDesc();
  EchoOff();
  char title[80];
  std::snprintf(title, sizeof title, "KEYECHO PID %d - PRESS KEYS, F10 ENDS",
                static_cast<int>(getpid()));
  PutAt(0, 0, title, 0);
  SetCur(0, 2);
  ExitKeyScope scope(kF10Only);
  for (;;) {
    Con().lastExitKey = 0;
    int code = GetKey();
    if (code == kKeyEnter && Con().lastExitKey == kKeyF10) break;
    char line[32];
    std::snprintf(line, sizeof line, "KEY %d\n", code);
    ColMsg();
    PutStr(line);
    ColDesc();
  }
}

}  // namespace

int main() {
  CursesBios bios;
  SetBios(&bios);
  InstallTerminalSignalHandlers();
  int status = 0;
  try {
    EchoKeys();
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const std::exception& e) {
    bios.Shutdown();
    std::fprintf(stderr, "keyecho: %s\n", e.what());
    status = 1;
  }
  bios.Shutdown();
  SetBios(nullptr);
  return status;
}
