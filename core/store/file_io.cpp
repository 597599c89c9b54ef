// System calls under the data files, with the fault plan of the tests.
#include "core/store/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

namespace fio {

namespace {

// What a file would hold after a power cut: the bytes of its last sync,
// and whether its directory entry was synced.
struct Durable {
  bool exists = false;
  std::string bytes;
};

struct FaultState {
  FaultPlan plan;
  long points = 0;
  long syncs = 0;
  std::map<int, std::string> fdPath;       // every descriptor opened here
  std::map<std::string, Durable> durable;  // files touched under a power-loss plan
};

FaultState& St() {
  static FaultState s;
  return s;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string Contents(const std::string& path) {
  std::string out;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char buf[65536];
  for (ssize_t r; (r = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(r));
  ::close(fd);
  return out;
}

std::string DirOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Starts tracking `path` as it is now (before its first change).
void Track(const std::string& path) {
  FaultState& s = St();
  if (!s.plan.powerLoss || s.durable.count(path)) return;
  Durable d;
  d.exists = Exists(path);
  if (d.exists) d.bytes = Contents(path);
  s.durable[path] = d;
}

// Puts every tracked file back to what survived the power cut.
void LosePower() {
  for (auto& [path, d] : St().durable) {
    if (!d.exists) {
      ::unlink(path.c_str());
      continue;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    size_t done = 0;
    while (done < d.bytes.size()) {
      ssize_t w = ::write(fd, d.bytes.data() + done, d.bytes.size() - done);
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    ::close(fd);
  }
}

// Counts one write point; false (errno set) when the plan makes it fail.
// At the planned stop the process ends here, before the point takes place.
bool Point(bool sync) {
  FaultState& s = St();
  ++s.points;
  if (sync) ++s.syncs;
  if (s.plan.stopAt != 0 && s.points == s.plan.stopAt) {
    if (s.plan.powerLoss) LosePower();
    ::_exit(s.plan.stopStatus);
  }
  long n = s.plan.failSyncOnly ? (sync ? s.syncs : 0) : s.points;
  if (s.plan.failAt != 0 && n == s.plan.failAt) {
    errno = s.plan.failErrno;
    return false;
  }
  return true;
}

std::string PathOf(int fd) {
  auto it = St().fdPath.find(fd);
  return it == St().fdPath.end() ? std::string() : it->second;
}

}  // namespace

int Open(const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) != 0) Track(path);
  int fd = ::open(path, flags | O_CLOEXEC, mode);
  if (fd >= 0) St().fdPath[fd] = path;
  return fd;
}

int Close(int fd) {
  St().fdPath.erase(fd);
  return ::close(fd);
}

long Read(int fd, void* buf, long n, int64_t offset) {
  long done = 0;
  while (done < n) {
    ssize_t r = ::pread(fd, static_cast<char*>(buf) + done, static_cast<size_t>(n - done),
                        static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    done += r;
  }
  return done;
}

bool Write(int fd, const void* buf, long n, int64_t offset) {
  Track(PathOf(fd));
  if (!Point(false)) return false;
  long done = 0;
  while (done < n) {
    ssize_t r = ::pwrite(fd, static_cast<const char*>(buf) + done, static_cast<size_t>(n - done),
                         static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) {
      errno = ENOSPC;
      return false;
    }
    done += r;
  }
  return true;
}

bool Sync(int fd) {
  if (!Point(true)) return false;
  // The bytes and the length of the file, all that reading it back needs
  // (its times are not worth a second write to the disk).
  if (::fdatasync(fd) != 0) return false;
  const std::string path = PathOf(fd);
  auto it = St().durable.find(path);
  if (it != St().durable.end()) it->second.bytes = Contents(path);
  return true;
}

bool SyncDirOf(const std::string& path) {
  if (!Point(true)) return false;
  const std::string dir = DirOf(path);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  for (auto& [p, d] : St().durable) {
    if (DirOf(p) == dir) d.exists = Exists(p);
  }
  return ok;
}

bool Truncate(int fd, int64_t size) {
  Track(PathOf(fd));
  if (!Point(false)) return false;
  return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool Unlink(const char* path) {
  Track(path);
  if (!Point(false)) return false;
  return ::unlink(path) == 0;
}

int64_t Size(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return -1;
  return st.st_size;
}

void SetFaults(const FaultPlan& plan) {
  FaultState& s = St();
  s.plan = plan;
  s.points = 0;
  s.syncs = 0;
  s.durable.clear();
}

void ClearFaults() {
  SetFaults(FaultPlan{});
}

long WritePoints() {
  return St().points;
}

}  // namespace fio
