// Where txtool finds its files: the data files along TXDATA, the options
// file along TXPATH and then beside the data files, so that a directory
// made by "txtool init DIR" serves with TXDATA=DIR alone.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/console/paths.h"
#include "core/store/options.h"
#include "tools/txtool/txtool.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

void FindOptionsBesideData() {
  if (Exists(FindOnPath("TXPATH", kOptionsFileName))) return;
  std::string beside = FindOnPath("TXDATA", kOptionsFileName);
  if (!Exists(beside)) return;
  // The later lookups (ReadOptions, check) go along TXPATH: add the data
  // file's directory at its end, or the current directory and it when
  // TXPATH is not set (which meant the current directory).
  size_t slash = beside.rfind('/');
  std::string dir = slash == std::string::npos ? std::string(".")
                    : slash == 0               ? std::string("/")
                                               : beside.substr(0, slash);
  const char* old = getenv("TXPATH");
  std::string path = (old && *old) ? std::string(old) + ";" + dir : ".;" + dir;
  setenv("TXPATH", path.c_str(), 1);
}

bool Readable(const std::string& path) {
  struct stat st;
  int err = 0;
  if (stat(path.c_str(), &st) != 0) {
    err = errno;
  } else if (S_ISDIR(st.st_mode)) {
    err = EISDIR;
  } else if (access(path.c_str(), R_OK) != 0) {
    err = errno;
  }
  if (err) fprintf(stderr, "txtool: cannot read %s: %s\n", path.c_str(), strerror(err));
  return err == 0;
}
