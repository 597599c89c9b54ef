// Advisory locks on the data directories.
#include "core/store/dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "core/store/journal.h"

namespace {

std::vector<int>& Held() {
  static std::vector<int> fds;
  return fds;
}

bool LockAll(bool exclusive) {
  for (int fd : Held()) {
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) return false;
  }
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
  for (int fd : Held()) ::close(fd);  // closing releases the lock
  Held().clear();
}
