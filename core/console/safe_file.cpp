/*
 * Opens files for writing without following a link in the last path component, and swaps finished
 * files into place. OpenOwnFileForWrite writes into the target itself, while OpenReplacement and
 * CloseReplacement bracket a stream whose bytes normally gather in a temporary file until
 * ReplaceWithTemp renames it. The temp string ties that pair together, so the caller must hand it
 * on unchanged. TrustProblem only judges a status the caller has already fetched.
 */
#include "core/console/safe_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

int CreateExclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int OpenOwnFileForWrite(const std::string& path, bool append) {
  // Twice at most: a file that disappears between the two opens, or
  // appears, is looked at again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // No O_TRUNC here: the file is emptied only after the checks below pass. O_NONBLOCK keeps a
    // FIFO without a reader from hanging the open.
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0));
    if (fd < 0 && errno == ENOENT) {
      fd = CreateExclusive(path);
      if (fd < 0 && errno == EEXIST) continue;
      return fd;
    }
    if (fd < 0) return -1;
    struct stat st;
    int err = 0;
    // Checked through the descriptor, not the path, so the file examined is the one written even
    // if the name is changed meanwhile.
    if (::fstat(fd, &st) != 0)
      err = errno;
    else if (!S_ISREG(st.st_mode))
      err = EINVAL;
    else if (st.st_uid != ::geteuid())
      err = EPERM;
    else if (::fchmod(fd, 0600) != 0 || (!append && ::ftruncate(fd, 0) != 0))
      err = errno;
    if (err == 0) {
      // Back to ordinary blocking writes.
      int flags = ::fcntl(fd, F_GETFL);
      if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
      return fd;
    }
    ::close(fd);
    errno = err;
    return -1;
  }
  // Reached when both attempts found the name missing and then taken at creation.
  errno = EEXIST;
  return -1;
}

int CreateTempBeside(const std::string& target, std::string* temp) {
  std::string name = target + ".XXXXXX";
  // mkostemp creates the file 0600 with O_EXCL: nothing planted under the
  // name can be followed.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) *temp = name;
  return fd;
}

bool ReplaceWithTemp(int fd, const std::string& temp, const std::string& target) {
  bool ok = ::fsync(fd) == 0;
  int err = errno;
  // The descriptor is closed even after a failed sync, but the first error is the one kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  // Syncing the directory makes the rename itself durable; its result is ignored because the
  // target has already been replaced.
  int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  return true;
}

std::string TrustProblem(const std::string& path, const struct stat& st, bool rootToo) {
  if (st.st_uid != ::geteuid() && !(rootToo && st.st_uid == 0)) {
    return "\"" + path + "\" BELONGS TO ANOTHER USER (UID " + std::to_string(st.st_uid) +
           "): IT MUST BE YOUR OWN";
  }
  // Linux reports symbolic links as mode 0777, so their permission bits say nothing.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !S_ISLNK(st.st_mode)) {
    return "\"" + path + "\" CAN BE CHANGED BY OTHER USERS: RUN chmod go-w ON IT";
  }
  return std::string();
}

FILE* OpenReplacement(const std::string& path, std::string* temp) {
  temp->clear();
  struct stat st;
  int fd;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    errno = ELOOP;
    return nullptr;
  }
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  } else {
    fd = CreateTempBeside(path, temp);
  }
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "w");
  if (f == nullptr) {
    int err = errno;
    ::close(fd);
    if (!temp->empty()) ::unlink(temp->c_str());
    errno = err;
  }
  return f;
}

bool CloseReplacement(FILE* f, const std::string& temp, const std::string& path, bool keep) {
  bool ok = std::fflush(f) == 0 && !std::ferror(f);
  int err = errno;
  // An empty temp means the target was written directly: there is nothing to rename or remove, and
  // keep has no effect.
  if (temp.empty()) return std::fclose(f) == 0 && ok;
  // The duplicate outlives fclose, leaving ReplaceWithTemp a descriptor to sync.
  int fd = ::dup(::fileno(f));
  std::fclose(f);
  if (fd < 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (!ok || !keep) {
    ::close(fd);
    ::unlink(temp.c_str());
    errno = err;
    // Discarding on request counts as success unless a write had failed.
    return !keep && ok;
  }
  return ReplaceWithTemp(fd, temp, path);
}
