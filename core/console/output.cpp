#include "core/console/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "core/console/console.h"
#include "core/console/console_reset.h"
#include "core/console/paths.h"
#include "core/console/safe_file.h"

namespace {

constexpr int kPromptRow = 23;

struct OutputState {
  FILE* stream = nullptr;  // where printed output goes
  FILE* file = nullptr;    // what SelectOutput opened; CloseOutput closes it
  bool pipe = false;       // file came from popen
  std::string fileName;    // the print file's path when the result was 'F'
  struct sigaction savedPipeAction {};
};

OutputState& State() {
  static OutputState state;
  return state;
}

int Upper(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// A print file: created owner-only (0600, O_EXCL|O_NOFOLLOW), since
// returns hold social security numbers; an existing one is written to only
// when it is a regular file of our own, and is made owner-only. A symbolic
// link is never followed.
FILE* OpenFile(const std::string& path, bool append) {
  int fd = OpenOwnFileForWrite(path, append);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, append ? "a" : "w");
  if (!f) ::close(fd);
  return f;
}

// True when the first word of the shell command `command` is a program that
// can be run: a path, or a name found along PATH.
bool CommandExists(const std::string& command) {
  size_t begin = command.find_first_not_of(" \t");
  if (begin == std::string::npos) return false;
  size_t end = command.find_first_of(" \t;|&<>", begin);
  std::string program = command.substr(begin, end == std::string::npos ? end : end - begin);
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? colon : colon - start);
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) return false;
    start = colon + 1;
  }
}

// The printer: TXPRINTER names a device or file (an existing absolute
// path), or a spooler command that reads the print job on its standard
// input; "lp" by default. `shown` receives the name the operator is told.
FILE* OpenPrinter(std::string* shown, bool* pipe) {
  const char* value = std::getenv("TXPRINTER");
  std::string printer = value && *value ? value : "lp";
  *shown = printer;
  *pipe = false;
  if (printer[0] == '/' && ::access(printer.c_str(), F_OK) == 0) {
    // A device, or a file that collects the printed pages as paper would.
    int fd = ::open(printer.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "a");
    if (!f) ::close(fd);
    return f;
  }
  // popen reports success even when the shell cannot find the spooler, so
  // look for it first. The spooler's own chatter ("request id is ...")
  // would land on the screen: it goes to /dev/null.
  if (!CommandExists(printer)) return nullptr;
  std::string command = "( " + printer + " ) >/dev/null 2>&1";
  FILE* f = ::popen(command.c_str(), "w");
  if (f) *pipe = true;
  return f;
}

}  // namespace

void ResetOutputState() {
  CloseOutput();
  State().stream = nullptr;
  State().fileName.clear();
}

int SelectOutput() {
  OutputState& s = State();
  CloseOutput();
  s.stream = nullptr;
  s.fileName.clear();

  std::string path;
  bool append = false;
  bool printer = false;
  int result = 0;
  for (;;) {
    PutAt(0, kPromptRow, "P=PRINTER, S=SCREEN, O=FILE OVERWRITE, A=FILE APPEND, C=CANCEL:  _\b", 0);
    int key = Upper(GetKeyEcho());
    if (key == 'P') {
      printer = true;
      result = 'P';
      break;
    }
    if (key == 'N') {
      path = "/dev/null";
      result = 'P';
      break;
    }
    if (key == 'S') {
      ClrLin(0, kPromptRow);
      s.stream = stderr;
      return 'S';
    }
    if (key == 'C') return 0;
    if (key == 'O' || key == 'A') {
      append = key == 'A';
      result = 'F';
      ClrLin(0, kPromptRow);
      PutAt(0, kPromptRow, "FILE NAME:  ", 0);
      char answer[21];
      // File names keep the case the operator typed.
      KeyIn(12, kPromptRow, answer, 20, "t");
      if (!answer[0]) return 0;
      path = FindOnPath("TXPRINT", answer);
      // A link counts, one that points nowhere too: it is not followed.
      bool exists = PathExists(path);
      std::string question;
      if (!append && exists)
        question = "\"" + path + "\" EXISTS, OVERWRITE (Y/N)?";
      else if (append && !exists)
        question = "CREATE FILE \"" + path + "\" (Y/N)?";
      if (!question.empty() && !AskYN(0, kPromptRow, question.c_str())) return 0;
      break;
    }
    Beep();
  }

  FILE* f;
  bool pipe = false;
  if (printer)
    f = OpenPrinter(&path, &pipe);
  else if (path == "/dev/null")
    f = std::fopen(path.c_str(), "we");
  else
    f = OpenFile(path, append);
  if (!f) {
    std::string msg = "CAN'T OPEN PRINTER FILE \"" + path + "\"";
    ShowMsg(msg.c_str(), 1);
    return 0;
  }
  if (pipe) {
    // A spooler that dies must not take the program down with SIGPIPE; the
    // write fails instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &s.savedPipeAction);
  }
  s.stream = s.file = f;
  s.pipe = pipe;
  if (result == 'F') s.fileName = path;
  return result;
}

void CloseOutput() {
  OutputState& s = State();
  if (s.file) {
    if (s.pipe) {
      ::pclose(s.file);
      sigaction(SIGPIPE, &s.savedPipeAction, nullptr);
    } else {
      std::fclose(s.file);
    }
    if (s.stream == s.file) s.stream = nullptr;
  }
  s.file = nullptr;
  s.pipe = false;
}

FILE* OutputStream() {
  return State().stream;
}

const char* OutputFileName() {
  return State().fileName.c_str();
}
