// Changing diskettes or the data directory, copying the four data files to
// another directory, and handing over to the print program. The data files
// are closed while the operator changes disks and open again afterwards.
//
// Directory and file names the operator types keep their case (Linux names
// are case-sensitive). A directory name is taken from the root: "tax" is
// "/tax".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/console/console.h"
#include "core/console/paths.h"
#include "core/store/records.h"
#include "entry/diskettes.h"
#include "entry/program.h"
#include "entry/support.h"

namespace {

constexpr int kPathWidth = 20;
constexpr int kMessageRow = 23;
constexpr int kPromptRow = 22;

// The data files in the order they are copied.
const char* const kCopyOrder[] = {kPreparerFileName, kScreenKeyName, kScreenDataName,
                                  kSearchFileName};

// Writes `prompt` at (col,row) in the message colour and reads an answer of
// up to kPathWidth characters after it, trailing blanks removed.
std::string AskPath(int col, int row, const char* prompt) {
  ClrLin(col, row);
  ColMsg();
  PutAt(col, row, prompt, 0);
  ColDesc();
  char answer[kPathWidth + 1];
  KeyIn(Con().col, row, answer, kPathWidth, "t");
  return answer;
}

// "\"path\"", as the messages show a path.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

bool WriteAll(int fd, const char* buf, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, buf, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    buf += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Copies the open file `in` to `out` byte for byte to its end.
bool CopyBytes(int in, int out) {
  char buf[8192];
  for (;;) {
    ssize_t r = ::read(in, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) return true;
    if (!WriteAll(out, buf, static_cast<size_t>(r))) return false;
  }
}

// Whether `path` names the file open as `fd` (copying a file onto itself
// would truncate it before reading it).
bool SameFile(int fd, const std::string& path) {
  struct stat opened, named;
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

int CopyFile(const std::string& src, const std::string& dst, const char* name) {
  const std::string from = JoinPath(src, name);
  const std::string to = JoinPath(dst, name);
  bool copied = false;
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in >= 0 && SameFile(in, to)) {
    ::close(in);
    in = -1;
  }
  if (in >= 0) {
    // The data files hold personal data: the copy is for its owner only.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
      ::close(in);
    } else {
      ClrLin(0, kMessageRow);
      ColMsg();
      PutStr(("COPYING " + Quoted(from) + " TO " + Quoted(to)).c_str());
      ColDesc();
      bool ok = ::fchmod(out, 0600) == 0 && CopyBytes(in, out) && ::fsync(out) == 0;
      const bool inClosed = ::close(in) == 0;
      const bool outClosed = ::close(out) == 0;
      copied = ok && inClosed && outClosed;
    }
  }
  if (copied) return 0;
  ShowMsg(("CAN'T COPY " + Quoted(from) + " TO " + Quoted(to)).c_str(), 1);
  return 1;
}

void ChangeDir() {
  CloseFiles();
  for (;;) {
    std::string answer =
        AskPath(0, kMessageRow, "CHANGE DISKETTES, THEN TYPE NEW DIRECTORY NAME OR <CR>:  ");
    if (answer.empty()) break;
    const std::string path = answer[0] == '/' ? answer : "/" + answer;
    if (::chdir(path.c_str()) == 0) break;
    ShowMsg(("CAN'T CHANGE TO DIRECTORY " + Quoted(path)).c_str(), 1);
  }
  OpenFiles();
}

void CopyFiles() {
  CloseFiles();
  const std::string src =
      AskPath(0, kPromptRow, "MOUNT DISKETTES, THEN TYPE SOURCE PATH NAME OR \"<\":  ");
  if (!src.empty() && src[0] == '<') {
    OpenFiles();
    return;
  }
  const std::string dst = AskPath(13, kMessageRow, "AND TYPE DESTINATION PATH NAME OR \"<\":  ");
  if (!dst.empty() && dst[0] == '<') {
    OpenFiles();
    return;
  }
  ClrLin(0, kPromptRow);
  int failed = 0;
  for (const char* name : kCopyOrder) failed |= CopyFile(src, dst, name);
  if (failed) {
    ClrLin(0, kPromptRow);
    PutAt(0, kPromptRow, "!!! ONE OR MORE FILES FAILED TO COPY !!!", 0);
  }
  ShowMsg("RE-MOUNT DISKETTE(S) TO RE-OPEN FILES ON ORIGINAL DIRECTORY", 1);
  OpenFiles();
}

void StartPrint() {
  EndPgm(0);
  if (Prog().disketteMode) ShowMsg("MOUNT DISKETTE WITH PRINT PROGRAM, THEN", 1);
  RunPgm("rtprint", "-m", Prog().disketteMode ? "-w" : nullptr);
}
