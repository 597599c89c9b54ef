// Advisory locks on the data directories.
#include "core/store/dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "core/store/journal.h"
#include "core/store/pager.h"

namespace {

std::vector<int>& Held() {
  static std::vector<int> fds;
  return fds;
}

bool& HeldExclusive() {
  static bool exclusive = false;
  return exclusive;
}

bool LockAll(bool exclusive) {
  for (int fd : Held()) {
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) return false;
  }
  HeldExclusive() = exclusive;
  return true;
}

}  // namespace

bool LockDataDirs(const std::vector<std::string>& paths, bool exclusive) {
  UnlockDataDirs();
  std::vector<std::string> dirs;
  for (const std::string& p : paths) {
    std::string d = DirectoryOf(p);
    if (d.empty()) d = ".";
    if (std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
  }
  for (const std::string& d : dirs) {
    // A directory that cannot be opened holds no files we could open
    // either; opening them reports it.
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) Held().push_back(fd);
  }
  if (LockAll(exclusive)) return true;
  UnlockDataDirs();
  return false;
}

bool RelockDataDirs(bool exclusive) { return LockAll(exclusive); }

void UnlockDataDirs() {
  // Without the lock another program may change the files: the pager stops
  // serving reads from what it has cached, and removes the journal it kept.
  pager::LockReleased();
  for (int fd : Held()) ::close(fd);  // closing releases the lock
  Held().clear();
  HeldExclusive() = false;
}

bool HoldsDataDirLock(const std::string& path, bool exclusive) {
  if (Held().empty() || (exclusive && !HeldExclusive())) return false;
  std::string d = DirectoryOf(path);
  if (d.empty()) d = ".";
  struct stat dir;
  if (::stat(d.c_str(), &dir) != 0) return false;
  for (int fd : Held()) {
    struct stat held;
    if (::fstat(fd, &held) == 0 && held.st_dev == dir.st_dev && held.st_ino == dir.st_ino) {
      return true;
    }
  }
  return false;
}
