#include "core/console/program_exit.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "core/console/console.h"
#include "core/console/console_reset.h"

namespace {

struct ExitState {
  EndProcedure proc;  // empty: the default below
  std::string lastText;
};

ExitState& State() {
  static ExitState state;
  return state;
}

// Without an installed procedure: a negative code ends with status -code,
// a positive one with status 0, and 0 returns (everything shut down, the
// caller carries on).
void DefaultEndProcedure(int code, const std::string& message) {
  if (code < 0) throw ProgramExit{-code, message};
  if (code > 0) throw ProgramExit{0, message};
}

// True when `format` holds exactly one conversion and it takes an integer;
// `length` receives its length modifier ('l' for l, 'L' for ll, 0 else).
bool OneIntegerConversion(const char* format, char* length) {
  int conversions = 0;
  bool integer = false;
  *length = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (*++p == '%') continue;
    while (*p && std::strchr("-+ #0'", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.')
      for (++p; *p >= '0' && *p <= '9'; ++p) {
      }
    char len = 0;
    if (*p == 'l') {
      len = 'l';
      if (*++p == 'l') {
        len = 'L';
        ++p;
      }
    } else if (*p == 'h') {
      if (*++p == 'h') ++p;
    }
    if (!*p) return false;
    ++conversions;
    integer = std::strchr("diouxXc", *p) != nullptr;
    *length = len;
  }
  return conversions == 1 && integer;
}

}  // namespace

void ResetProgramExitState() {
  State() = ExitState{};
}

void SetEndProcedure(EndProcedure proc) {
  State().proc = std::move(proc);
}

void CallEndProcedure(int code, const std::string& message) {
  try {
    if (State().proc)
      State().proc(code);
    else
      DefaultEndProcedure(code, message);
  } catch (ProgramExit& e) {
    // The program's own end procedure does not know the ErrExit text.
    if (e.message.empty()) e.message = message;
    throw;
  }
  // The procedure returned: the program still has to end.
  throw ProgramExit{code < 0 ? -code : 0, message};
}

void ErrExit(const char* text) {
  if (!text) text = "";
  State().lastText = text;
  Beep();
  ClrLin(0, 22);
  PutStr(text);
  CallEndProcedure(-1, State().lastText);
}

void ErrExitFmt(const char* format, long n) {
  if (!format) format = "";
  char length;
  std::string text;
  if (OneIntegerConversion(format, &length)) {
    char buf[512];
    // Pass n as the type the conversion expects.
    if (length == 'L')
      std::snprintf(buf, sizeof buf, format, static_cast<long long>(n));
    else if (length == 'l')
      std::snprintf(buf, sizeof buf, format, n);
    else
      std::snprintf(buf, sizeof buf, format, static_cast<int>(n));
    text = buf;
  } else {
    // Not a one-integer format: show it as it is rather than read a
    // missing argument.
    text = format;
  }
  ErrExit(text.c_str());
}

const std::string& LastErrExitText() {
  return State().lastText;
}
