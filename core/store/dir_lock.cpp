// The writer lock and the data lock of the data directories.
#include "core/store/dir_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console/safe_file.h"
#include "core/store/journal.h"
#include "core/store/pager.h"

namespace {

constexpr off_t kWriterByte = 0;
constexpr off_t kDataByte = 1;
// A writer waits this long for readers to finish before an update fails;
// a reader this long for an update to be written.
constexpr int kWriterWaitMs = 30000;
constexpr int kReaderWaitMs = 10000;

struct HeldDir {
  std::string dir;
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
};

struct LockState {
  std::vector<HeldDir> held;
  bool writer = false;
  bool exclusive = false;  // inside BeginExclusive
  int depth = 0;           // BeginExclusive calls not yet ended
  std::string refusal;
  int waitMs = -1;
};

LockState& St() {
  static LockState s;
  return s;
}

bool SetLock(int fd, off_t byte, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Tries for up to `ms` milliseconds.
bool SetLockWaiting(int fd, off_t byte, short type, int ms) {
  for (int waited = 0;; waited += 5) {
    if (SetLock(fd, byte, type)) return true;
    if ((errno != EAGAIN && errno != EACCES) || waited >= ms) return false;
    struct timespec pause {
      0, 5 * 1000 * 1000
    };
    ::nanosleep(&pause, nullptr);
  }
}

int WaitMs(bool writer) {
  int ms = St().waitMs;
  return ms >= 0 ? ms : writer ? kWriterWaitMs : kReaderWaitMs;
}

std::string LockPathIn(const std::string& dir) {
  return dir.back() == '/' ? dir + kLockFileName : dir + "/" + kLockFileName;
}

// The in-use message, naming the writer recorded in the lock file `fd`.
std::string InUse(int fd) {
  char buf[96] = {};
  if (::pread(fd, buf, sizeof buf - 1, 0) < 0) return kInUseMessage;
  char name[64];
  long pid = 0;
  if (std::sscanf(buf, "%63s %ld", name, &pid) != 2 || pid <= 0) return kInUseMessage;
  // The name is shown: only the characters a program name is made of.
  for (char* c = name; *c; ++c) {
    if (*c <= 32 || *c >= 127) *c = '?';
  }
  return std::string(kInUseMessage) + ": " + name + " (PID " + std::to_string(pid) + ")";
}

void RecordWriter(int fd) {
  char text[96];
  int n = snprintf(text, sizeof text, "%s %ld\n", program_invocation_short_name,
                   static_cast<long>(::getpid()));
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text, static_cast<size_t>(n), 0);
}

// Opens (creating it when missing) the lock file of `dir`; -1 with the
// refusal set, or -2 when there is none to be had and a reader may go on
// without it (a directory nobody can write, such as a read-only medium).
int OpenLockFile(const std::string& dir, bool writer) {
  const std::string path = LockPathIn(dir);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0 && !writer && (errno == EROFS || errno == EACCES)) return -2;
    }
    if (fd < 0) {
      St().refusal = "CANNOT OPEN LOCK FILE \"" + path + "\": " + std::strerror(errno);
      return -1;
    }
    struct stat st;
    std::string problem;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
      problem = "\"" + path + "\" IS NOT A REGULAR FILE: REMOVE IT";
    else
      problem = TrustProblem(path, st);
    if (problem.empty()) return fd;
    ::close(fd);
    St().refusal = problem;
    return -1;
  }
  St().refusal = "CANNOT OPEN LOCK FILE \"" + path + "\"";
  return -1;
}

// Puts every held directory's locks to `type` on `byte`; on a failure the
// ones already changed are put back to `undo`, and the refusal names the
// writer when `nameWriter` (the one in the way is the writer).
bool SetAll(off_t byte, short type, short undo, int waitMs, bool nameWriter = true) {
  LockState& s = St();
  for (size_t i = 0; i < s.held.size(); ++i) {
    if (SetLockWaiting(s.held[i].fd, byte, type, waitMs)) continue;
    s.refusal = nameWriter ? InUse(s.held[i].fd) : std::string(kInUseMessage);
    for (size_t j = 0; j < i; ++j) SetLock(s.held[j].fd, byte, undo);
    return false;
  }
  return true;
}

}  // namespace

bool LockDataDirs(const std::vector<std::string>& paths, bool writer) {
  UnlockDataDirs();
  LockState& s = St();
  s.refusal.clear();
  for (const std::string& d : DataDirectories(paths)) {
    struct stat st;
    // A directory that is not there holds no files we could open either;
    // opening them reports it.
    if (::stat(d.c_str(), &st) != 0) continue;
    int fd = OpenLockFile(d, writer);
    if (fd == -2) continue;
    if (fd < 0) {
      UnlockDataDirs();
      return false;
    }
    s.held.push_back(HeldDir{d, fd, st.st_dev, st.st_ino});
  }
  bool ok = writer ? SetAll(kWriterByte, F_WRLCK, F_UNLCK, 0)
                   : SetAll(kDataByte, F_RDLCK, F_UNLCK, WaitMs(false));
  if (!ok) {
    std::string why = s.refusal;
    UnlockDataDirs();
    s.refusal = why;
    return false;
  }
  s.writer = writer;
  if (writer) {
    for (const HeldDir& h : s.held) RecordWriter(h.fd);
  }
  return true;
}

const std::string& LockRefusal() {
  return St().refusal;
}

std::vector<std::string> DataDirectories(const std::vector<std::string>& paths) {
  std::vector<std::string> dirs;
  for (const std::string& p : paths) {
    std::string d = DirectoryOf(p);
    if (d.empty()) d = ".";
    if (std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
  }
  return dirs;
}

bool BeginExclusive() {
  LockState& s = St();
  if (s.held.empty()) return true;
  if (s.exclusive) {
    ++s.depth;
    return true;
  }
  if (!s.writer) {
    // A reader that has to roll back a journal becomes the writer for the
    // while; the writer it would have to wait for may be in the middle of
    // an update of its own.
    if (!SetAll(kWriterByte, F_WRLCK, F_UNLCK, 0)) return false;
    for (const HeldDir& h : s.held) RecordWriter(h.fd);
  }
  // Readers are in the way here, whom the lock file does not name.
  if (!SetAll(kDataByte, F_WRLCK, s.writer ? F_UNLCK : F_RDLCK, WaitMs(true), false)) {
    if (!s.writer) {
      for (const HeldDir& h : s.held) SetLock(h.fd, kWriterByte, F_UNLCK);
    }
    return false;
  }
  s.exclusive = true;
  s.depth = 1;
  return true;
}

void EndExclusive() {
  LockState& s = St();
  if (!s.exclusive || --s.depth > 0) return;
  s.exclusive = false;
  for (const HeldDir& h : s.held) {
    if (s.writer) {
      SetLock(h.fd, kDataByte, F_UNLCK);
    } else {
      SetLock(h.fd, kDataByte, F_RDLCK);  // a downgrade: never waits
      SetLock(h.fd, kWriterByte, F_UNLCK);
    }
  }
}

void UnlockDataDirs() {
  LockState& s = St();
  // Without the lock another program may change the files: the pager stops
  // serving reads from what it has cached, and removes the journal it kept.
  pager::LockReleased();
  for (const HeldDir& h : s.held) {
    if (s.writer) (void)!::ftruncate(h.fd, 0);  // no longer the holder
    ::close(h.fd);                              // closing releases the locks
  }
  s.held.clear();
  s.writer = false;
  s.exclusive = false;
  s.depth = 0;
}

namespace {

const HeldDir* HeldFor(const std::string& path) {
  LockState& s = St();
  if (s.held.empty()) return nullptr;
  std::string d = DirectoryOf(path);
  if (d.empty()) d = ".";
  struct stat dir;
  if (::stat(d.c_str(), &dir) != 0) return nullptr;
  for (const HeldDir& h : s.held) {
    if (h.dev == dir.st_dev && h.ino == dir.st_ino) return &h;
  }
  return nullptr;
}

}  // namespace

bool HoldsDataDirLock(const std::string& path) {
  return HeldFor(path) != nullptr;
}

bool HoldsWriterLock(const std::string& path) {
  return (St().writer || St().exclusive) && HeldFor(path) != nullptr;
}

void SetLockWaitForTests(int ms) {
  St().waitMs = ms;
}
