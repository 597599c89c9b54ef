// Changing diskettes or the data directory, copying the four data files to
// another directory, and handing over to the print program. The data files
// are closed while the operator changes disks and open again afterwards.
//
// Directory and file names the operator types keep their case (Linux names
// are case-sensitive). A directory name is taken from the root: "tax" is
// "/tax".
#include "entry/diskettes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/console/paths.h"
#include "core/console/safe_file.h"
#include "core/lookup/taxpayer_arg.h"
#include "core/store/records.h"
#include "entry/program.h"
#include "entry/support.h"

namespace {

constexpr int kPathWidth = 60;  // a Linux path of up to 60 characters
constexpr int kMessageRow = 23;
constexpr int kPromptRow = 22;

// The data files in the order they are copied.
const char* const kCopyOrder[] = {kPreparerFileName, kScreenKeyName, kScreenDataName,
                                  kSearchFileName};

// Writes `prompt` on row 22 in the message colour and reads an answer of up
// to kPathWidth characters on row 23 below it (a path does not fit after
// the prompt), trailing blanks removed.
std::string AskPath(const char* prompt) {
  ClrLin(0, kPromptRow);
  ClrLin(0, kMessageRow);
  ColMsg();
  PutAt(0, kPromptRow, prompt, 0);
  ColDesc();
  char answer[kPathWidth + 1];
  KeyIn(0, kMessageRow, answer, kPathWidth, "t");
  ClrLin(0, kPromptRow);
  ClrLin(0, kMessageRow);
  return answer;
}

// The directory the data files are open from ("." for the current one).
std::string DataDirectory() {
  const std::string key = FindOnPath("TXDATA", kScreenKeyName);
  const size_t slash = key.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : key.substr(0, slash);
}

// "\"path\"", as the messages show a path.
std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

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
  int error = 0;  // why the copy failed
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) error = errno;
  if (in >= 0 && SameFile(in, to)) {
    ::close(in);
    in = -1;
    error = EEXIST;
  }
  if (in >= 0) {
    // The copy goes to a temporary name beside the destination and is
    // renamed over it only once it is complete and on disk, so that an
    // interrupted copy leaves the previous copy as it was. The file is
    // made for its owner only (O_EXCL, 0600): the data files hold personal
    // data.
    std::string temp;
    int out = CreateTempBeside(to, &temp);
    if (out < 0) {
      error = errno;
      ::close(in);
    } else {
      ClrLin(0, kMessageRow);
      ColMsg();
      PutStr(("COPYING " + Quoted(from) + " TO " + Quoted(to)).c_str());
      ColDesc();
      bool ok = CopyBytes(in, out);
      if (!ok) error = errno;
      const bool inClosed = ::close(in) == 0;
      if (ok && inClosed) {
        // Synced, renamed over the old copy, and the new name synced too.
        copied = ReplaceWithTemp(out, temp, to);
        if (!copied) error = errno;
      } else {
        ::close(out);
        ::unlink(temp.c_str());
      }
    }
  }
  if (copied) return 0;
  // The reason, in the system's words, so the operator knows what to mend.
  std::string why = error == EEXIST ? "it is the same file" : std::strerror(error ? error : EIO);
  ShowMsg(("CAN'T COPY " + Quoted(from) + " TO " + Quoted(to) + ": " + why).c_str(), 1);
  return 1;
}

void ChangeDir() {
  CloseFiles();
  for (;;) {
    std::string answer = AskPath("CHANGE DISKETTES, THEN TYPE NEW DIRECTORY NAME OR <CR>:  ");
    if (answer.empty()) break;
    const std::string path = answer[0] == '/' ? answer : "/" + answer;
    if (::chdir(path.c_str()) == 0) {
      // The data files are looked up along TXDATA: when it names other
      // directories, the new directory takes their place (the print
      // program started later inherits it).
      if (std::getenv("TXDATA")) ::setenv("TXDATA", path.c_str(), 1);
      break;
    }
    ShowMsg(("CAN'T CHANGE TO DIRECTORY " + Quoted(path)).c_str(), 1);
  }
  OpenFiles();
}

void CopyFiles() {
  CloseFiles();
  // An empty source is the data directory in use.
  const std::string dataDir = DataDirectory();
  std::string src = AskPath("MOUNT DISKETTES, THEN TYPE SOURCE PATH NAME OR \"<\":  ");
  if (!src.empty() && src[0] == '<') {
    OpenFiles();
    return;
  }
  if (src.empty()) src = dataDir;
  const std::string dst = AskPath("AND TYPE DESTINATION PATH NAME OR \"<\":  ");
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
  // The selected return goes with the preparer to the print program.
  HandOver("rtprint", Prog().disketteMode);
}
